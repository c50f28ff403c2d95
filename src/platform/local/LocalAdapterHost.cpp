/*
 * Connects the game to an adapter library that has the SetHost entry point. It hands over three
 * folders and two functions, through which the library can show panels and open web pages; a
 * panel's answer goes back through AnswerPanel under the number the library gave. From then on,
 * gaining the focus or loading a scene makes the library check its inbox, if the menu exists and
 * no panel is open.
 */
#include "platform/local/LocalAdapterHost.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/os/Desktop.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "platform/local/SystemPanel.h"
#include "platform/local/nerio/AdapterHost.h"
#include "platform/nerio/AndroidConnector.h"

REGISTER(LocalAdapterHost);

namespace {

NativeLibrary& adapter = Nerio::AndroidConnector::Library;
EntryPoint<decltype(SetHost)> setHost(adapter, "SetHost");
EntryPoint<decltype(AnswerPanel)> answerPanel(adapter, "AnswerPanel");
EntryPoint<decltype(CheckInbox)> checkInbox(adapter, "CheckInbox");
EntryPoint<decltype(AdoptAccount)> adoptAccount(adapter, "AdoptAccount");

// The request is read during this call, but the number is copied into the callback, since the
// answer comes after the call has returned.
void ShowPanel(int panel, const PanelRequest* request) {
    const auto onAnswer = [panel](const std::string& choice, const std::string& typed) {
        answerPanel(panel, choice, typed);
    };
    Contain(nullptr, "a panel of the platform", [&] { SystemPanel::Show(*request, {Object::Forever(), onAnswer}); });
}

NativeBool OpenInBrowser(NativeText address) {
    return Desktop::OpenPage(address);
}

/// Leaves the device as a returning player's would be.
void StartAs(const std::string& account) {
    // Zero means failure, and the agreements below then stay unsaved.
    if (adoptAccount(account) == 0) {
        Log::Warning("The local account '{}' cannot be stored", account);
        return;
    }
    GameData::SaveUserAgree();
    GameData::SaveAgreeProtocol();
    GameData::SaveUserProtocolState();
}

/// An invitation can be followed only from the menu, and must not cover a battle.
void OfferInvitation() {
    if (Presence::Menu.Exists() && !SystemPanel::IsAnyOpen()) {
        checkInbox();
    }
}

} // namespace

void LocalAdapterHost::OnCreate() {
    // Without SetHost nothing below happens: no start account is adopted and neither signal is
    // joined.
    if (!setHost.Exists()) {
        return;
    }
    const std::filesystem::path device = Device::DataFolder() / "device";
    const std::filesystem::path pages = Content::Root() / "pages";
    const std::filesystem::path shared = GameConfig::AccountsFolder.empty()
                                             ? Device::DataFolder() / "platform"
                                             : std::filesystem::path(GameConfig::AccountsFolder);
    // The host and the folder texts it points to belong to this function and end with it.
    const AdapterHost host{.SharedFolder = shared.c_str(),
                           .DeviceFolder = device.c_str(),
                           .PagesFolder = pages.c_str(),
                           .ShowPanel = &ShowPanel,
                           .OpenInBrowser = &OpenInBrowser};
    setHost(&host);
    if (!GameConfig::StartAccount.empty()) {
        StartAs(GameConfig::StartAccount);
    }
    // On a phone, opening an invitation is what brings the player back to the game.
    Window::FocusChanged.Join(this, [](bool hasFocus) {
        if (hasFocus) {
            OfferInvitation();
        }
    });
    Scenes::Loaded.Join(this, [](const std::string&) { OfferInvitation(); });
}
