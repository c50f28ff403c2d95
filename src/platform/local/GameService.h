#pragma once

#include "engine/core/Callback.h"

#include <string>

/// Stands in for the game service of the phone's store, with one player for each device.
class GameService {
public:
    static bool IsSignedIn();

    /// Empty until the player has signed in.
    static std::string PlayerId();
    static std::string PlayerName();

    /// Asks the player, and tells whether they agreed.
    static void SignIn(Callback<bool> onAnswer);
};
