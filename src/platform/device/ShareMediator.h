#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "platform/local/Permissions.h"

#include <array>
#include <filesystem>

class Bitmap;

/// The door to the phone outside the platform SDK: sharing a screenshot, the clipboard, permissions and device facts.
class ShareMediator : public Component {
public:
    static Ref<ShareMediator> Instance() { return instance; }

    // Sharing

    /// Captures the screen and opens the share dialog under `uiParent`. `type` tells the server what was shared.
    void ShareWithNative(const std::string& show_text, const Ref<Node>& uiParent, int type);

    /// Raised just before the capture and a frame after it, for a screen to hide its buttons meanwhile.
    Signal<> OnShareBegin;
    Signal<> OnShareEnd;

    /// Offers the text to the system's share menu. A desktop's is the clipboard.
    void NativeShare(const std::string& show_text);
    void OnNativeShareSuccess(const std::string& result);
    void OnNativeShareCancel(const std::string& result);
    Callback<const std::string&> onShareSuccess;
    Callback<const std::string&> onShareCancel;

    static std::filesystem::path CacheFolder();

    // Permissions

    /// The entries of `KAndroidPermission`: camera, album, calendar, microphone, location, device, storage, text
    /// messages and notifications.
    enum {
        KPermissionType_相机,
        KPermissionType_相册,
        KPermissionType_日历,
        KPermissionType_麦克风,
        KPermissionType_定位,
        KPermissionType_设备,
        KPermissionType_存储,
        KPermissionType_短信,
        KPermissionType_推送,
    };

    static constexpr std::array<std::string_view, 9> KAndroidPermission{"",
                                                                        "",
                                                                        "",
                                                                        Permissions::RecordAudio,
                                                                        Permissions::Location,
                                                                        Permissions::PhoneState,
                                                                        Permissions::Storage,
                                                                        "android.permission.READ_SMS",
                                                                        ""};

    static bool IsPermissionAccept(int KPermissionType);
    /// Does not wait for the answer.
    static void ReqPermission(std::string_view permission_str);
    /// The game gains the focus again when the player leaves that page.
    static void OpenPermissionSystemDialog(int type);

    /// "1" if notifications have been allowed.
    void OnNotifyAuthorized(const std::string& ret_str);
    Signal<> OnNoticePremission;
    static inline bool NoticePremissionOk = false;

    // The device

    static void CopyTextToClipboard(const std::string& copy_str);
    static std::string GetTextFromClipboard();
    static std::string GetCountryCode();
    /// A window has nothing cut out of it.
    static bool IsNotchScreen() { return false; }
    /// Without an Android activity to ask, the last version before Android 8.
    static int GetVersionCode() { return LastVersionBeforeAndroid8; }
    static bool IsAndroid8() { return GetVersionCode() > LastVersionBeforeAndroid8; }
    static std::string GetMNC() { return "null"; }

    // What only the other phone platform has. The screens that ask hide these features.

    static bool FindCalendar(std::string_view) { return false; }
    static bool IsBroadcastEnable() { return false; }
    static bool IsAREnable() { return false; }
    static int GetIosVersion() { return 1; }
    static std::string GetIosVersionStr() { return {}; }
    static std::string GetIosUdid();

private:
    REFLECT(ShareMediator, Component,
            Actions(NativeShare, OnNativeShareSuccess, OnNativeShareCancel, OnNotifyAuthorized, TestPermissionAcceptt,
                    TestReqPermissiont, TestOpenPermissionSystemDialog));

    static constexpr int LastVersionBeforeAndroid8 = 25;

    void OnCreate() override;
    Task<> TakeScreenshot(int type);
    void ShowShareUI(Bitmap screenshot, int type);

    // For trying the permission services out from a script.
    void TestPermissionAcceptt();
    void TestReqPermissiont(const std::string& msg);
    void TestOpenPermissionSystemDialog();

    static inline Ref<ShareMediator> instance;

    Ref<Node> UIParent;
};
