#include "app/App.h"

#include "app/scripts/ScriptHooks.h"
#include "assets/Asset.h"
#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/os/Desktop.h"
#include "engine/os/Device.h"
#include "engine/os/Web.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "net/update/LocalFolders.h"
#include "platform/device/DeviceUuid.h"
#include "platform/plugin/GooglePlugin.h"
#include "platform/plugin/MorvanePlugin.h"

REGISTER(App);

namespace {

/// The values of `GameData::LoginType`.
enum { NeverSignedIn = -1, SignedOut, SignedIn };

} // namespace

App::App() = default;
App::~App() = default;

void App::OnCreate() {
    Ins = this;
    Log::Info("UpdatePath ：{}", LocalFolders::UpdatePath().string());
    Asset::Folder = LocalFolders::AssetDir() / "bundles";
    LanguagesTool::SetFonts({GameFont, RFont, HFont, EFont, XFont, TFont, CTFont});
    Lua = std::make_unique<ScriptHooks>();
    Scenes::Loaded.Join(this, [this](const std::string& scene) {
        LoadedScene = scene;
        CheckLua(scene);
    });
    Resources::BeforeLoad.Join(this, &App::CheckLua);
    Window::FocusChanged.Join(this, &App::OnFocusChanged);
}

void App::OnDestroy() {
    Log::Info("销毁");
    Ins = nullptr;
    Lua = nullptr;
    GameData::SaveExit(true);
    GameData::SaveData();
}

void App::OnFrame() {
    Lua->Tick();
    ++frames;
    t += Time::UnscaledDelta();
    if (t >= 1) {
        FPS = std::exchange(frames, 0);
        t = 0;
    }
}

void App::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        OnGainFocus.Raise();
        GameData::Reconnect = false;
        return;
    }
    OnLoseFocus.Raise();
    if (!CfgMgr::ContainsTable("game_config")) {
        return;
    }
    GameData::SaveData();
    if (AreNotificationsAllowed() && GameData::LoadNotifyState() != 0) {
        CheckNotify();
    }
}

void App::CheckLua(std::string_view name) {
    if (Lua) {
        Lua->Run(name);
    }
}

void App::LoadPatch() {
    Lua->LoadPatch();
}

void App::GoToOther() {
    Desktop::OpenPage(GameData::StoreURL);
}

void App::GoToFeedBack() {
    std::string address = fmt::format("{}?d-vexu-push=1&clientVersion={}&osVersion={}&customInfo={}",
                                      GameConfig::FeedBackURL, EscapeForUrl(GameConfig::AppVersion),
                                      EscapeForUrl(Device::OperatingSystem()), EscapeForUrl(Device::Model()));
    const Ref<MorvanePlugin> plugin = MorvanePlugin::Instance();
    if (plugin->LoginType() != Account::NotLoggedIn) {
        std::string avatar = plugin->GetAvatar();
        if (const size_t colon = avatar.find(':'); colon != std::string::npos) {
            avatar.replace(0, colon, "https");
        }
        address += fmt::format("&openid={}&nickname={}&avatar={}", EscapeForUrl(plugin->GetUid()),
                               EscapeForUrl(plugin->GetName()), EscapeForUrl(avatar));
    }
    plugin->OpenUrl(address);
}

std::string App::GetUUID() {
    return DeviceUuid::Stored();
}

void App::Login3rd() {
    GooglePlugin::Instance()->GPLoginResult = {this, &App::LoginResult};
    GooglePlugin::Instance()->LoginIn();
}

void App::LoginResult(bool success) {
    GooglePlugin::Instance()->GPLoginResult = nullptr;
    if (success && MainClient::Ins) {
        MainClient::Ins->StartChannelValid("GP", GooglePlugin::GetUid());
        return;
    }
    GameData::SetOtherAccout(false, "", 0);
    if (success) {
        GameData::SaveLoginInfo(SignedIn, GooglePlugin::GetUid(), GooglePlugin::GetName());
    } else if (GameData::LoginType == NeverSignedIn) {
        GameData::SaveLoginInfo(SignedOut, "", "");
    }
}
