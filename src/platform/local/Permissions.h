#pragma once

#include <string_view>

/// The phone's runtime permissions, kept in the stored settings. A desktop asks for none of them, so all are granted at
/// first except the microphone, which the player has to allow.
class Permissions {
public:
    static constexpr std::string_view RecordAudio = "android.permission.RECORD_AUDIO";
    static constexpr std::string_view Location = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr std::string_view PhoneState = "android.permission.READ_PHONE_STATE";
    static constexpr std::string_view Storage = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr std::string_view Notifications = "notifications";

    /// False for any name but those above.
    static bool IsGranted(std::string_view name);
    static void Set(std::string_view name, bool granted);

    /// Asks the player, unless they have decided already. It does not wait for the answer.
    static void Request(std::string_view name);

    /// Lets the player change their decisions. Closing it counts as coming back to the game, and raises the focus.
    static void ShowSettings();
};
