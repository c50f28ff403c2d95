#include "platform/device/ShareMediator.h"

#include "assets/Resources.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/Log.h"
#include "engine/os/Clipboard.h"
#include "engine/os/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Register.h"
#include "platform/device/ShareUIMgr.h"
#include "platform/plugin/MorvanePlugin.h"

REGISTER(ShareMediator);

namespace {

const char* Verdict(bool isGranted) {
    return isGranted ? "同意了" : "拒绝了";
}

} // namespace

void ShareMediator::OnCreate() {
    if (!instance) {
        instance = this;
        GetNode()->KeepAlive();
    }
}

std::filesystem::path ShareMediator::CacheFolder() {
    return Device::DataFolder() / "Cache";
}

void ShareMediator::ShareWithNative(const std::string&, const Ref<Node>& uiParent, int type) {
    const int login = MorvanePlugin::Instance()->LoginType();
    if (login != Account::Messenger && login != Account::Im) {
        Presence::ShowTips.Raise(uiParent, "[[share_need_login_tips]]");
        return;
    }
    UIParent = uiParent;
    Start(TakeScreenshot(type));
}

Task<> ShareMediator::TakeScreenshot(int type) {
    OnShareBegin.Raise();
    co_await EndOfFrame();
    if (UIParent) {
        ShowShareUI(Graphics::Capture(), type);
    }
    co_await NextFrame();
    OnShareEnd.Raise();
}

void ShareMediator::ShowShareUI(Bitmap screenshot, int type) {
    Resources::Load("Scenes/SharePanel")->Instantiate<ShareUIMgr>(UIParent)->Init(std::move(screenshot), type);
}

void ShareMediator::NativeShare(const std::string& show_text) {
    CopyTextToClipboard(show_text);
    OnNativeShareSuccess("clipboard");
}

void ShareMediator::OnNativeShareSuccess(const std::string& result) {
    Log::Debug("success: {}", result);
    onShareSuccess(result);
}

void ShareMediator::OnNativeShareCancel(const std::string& result) {
    Log::Debug("cancel: {}", result);
    onShareCancel(result);
}

bool ShareMediator::IsPermissionAccept(int KPermissionType) {
    if (KPermissionType < 0 || KPermissionType >= std::ssize(KAndroidPermission)) {
        return false;
    }
    const bool isNotifications = KPermissionType == KPermissionType_推送;
    const bool isGranted =
        Permissions::IsGranted(isNotifications ? Permissions::Notifications : KAndroidPermission[KPermissionType]);
    Log::Debug("权限[{0}]: {1}", KPermissionType, Verdict(isGranted));
    return isGranted;
}

void ShareMediator::ReqPermission(std::string_view permission_str) {
    Permissions::Request(permission_str);
    Log::Debug("权限[{0}]: 申请了", permission_str);
}

void ShareMediator::OpenPermissionSystemDialog(int) {
    Permissions::ShowSettings();
}

void ShareMediator::OnNotifyAuthorized(const std::string& ret_str) {
    NoticePremissionOk = ret_str == "1";
    OnNoticePremission.Raise();
    Log::Debug("ShareMediator OnNotifyAuthorized 推送 {}", Verdict(NoticePremissionOk));
}

void ShareMediator::CopyTextToClipboard(const std::string& copy_str) {
    Clipboard::SetText(copy_str);
}

std::string ShareMediator::GetTextFromClipboard() {
    return Clipboard::Text();
}

std::string ShareMediator::GetCountryCode() {
    const std::string country = Device::Country();
    return country.empty() ? "CN" : country;
}

std::string ShareMediator::GetIosUdid() {
    return GameData::DeviceID();
}

void ShareMediator::TestPermissionAcceptt() {
    Log::Info("TestPermissionAccept");
    IsPermissionAccept(KPermissionType_相册);
}

void ShareMediator::TestReqPermissiont(const std::string& msg) {
    Log::Info("TestReqPermission");
    ReqPermission(msg);
}

void ShareMediator::TestOpenPermissionSystemDialog() {
    Log::Info("TestOpenPermissionSystemDialog");
    OpenPermissionSystemDialog(KPermissionType_相册);
}
