#pragma once

#include "platform/nerio/Record.h"

#include <filesystem>
#include <optional>

/// For development: which outcome to simulate for each kind of SDK result, as the name of an `eFlag`.
struct CallbackStates : Nerio::Record {
    /// From the working folder.
    static inline std::filesystem::path File = "editor/CallbackSettings.txt";

    /// Nothing if the file cannot be read.
    static std::optional<CallbackStates> Load();

    /// Writes the file, and returns whether that succeeded.
    bool Update() const;

    std::string loginState;
    std::string authState;
    std::string shareState;
    std::string relationState;
    std::string wakeupState;
    std::string groupState;
    std::string cardState;
    std::string locationState;
    std::string nearbyState;

    NERIO_RECORD(CallbackStates, Record, loginState, authState, shareState, relationState, wakeupState, groupState,
                 cardState, locationState, nearbyState)
};
