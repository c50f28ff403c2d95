#pragma once

#include <cstdint>
#include <string>

/// Stands in for the phone's notification plug-in with the desktop's notifications. Unlike a phone's, they appear only
/// while the game runs, and only while the player is in another window.
class LocalNotifications {
public:
    /// Replaces an earlier one of the same id.
    static void Schedule(int id, std::int64_t delayMilliseconds, const std::string& title, const std::string& message);
    static void Clear();
};
