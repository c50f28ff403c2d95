#pragma once

#include "platform/local/nerio/Store.h"
#include "platform/nerio/Codes.h"

/// An account of the local platform: one file in the shared folder, or for the guest in the device's.
struct LocalAccount {
    /// By name.
    static std::vector<LocalAccount> AllOn(Nerio::ePlatform platform);

    static std::optional<LocalAccount> Find(Nerio::ePlatform platform, const std::string& openId);

    /// The account of that name, which is made if it is new. Nothing if it cannot be stored.
    static std::optional<LocalAccount> Named(Nerio::ePlatform platform, const std::string& name);

    bool Delete() const;

    Nerio::ePlatform Platform = Nerio::ePlatform_None;
    std::string OpenId;
    std::string Name;
    /// Stays the same for the account's life, because a server may hold the player to it.
    std::string Token;
};
