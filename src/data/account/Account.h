#pragma once

#include "data/account/MorvaneInfo.h"
#include "engine/core/Ref.h"
#include "protocol/LoginChannels.h"

#include <string>
#include <vector>

/// What the data and network layers need of the publisher's platform. The platform plug-in implements it and hands
/// itself down with `Use`; without one, this class answers as for a player who is not logged in.
class Account {
public:
    /// The values of `LoginType`.
    enum {
        NotLoggedIn = LoginChannels::NotLoggedIn,
        Guest = LoginChannels::Guest,
        Messenger = LoginChannels::Messenger,
        Im = LoginChannels::Im,
        Apple = LoginChannels::Apple,
    };

    struct Notice {
        /// The values of `ContentType`.
        enum { Text, Picture };

        std::string Id;
        int ContentType = Text;
        std::string Custom;
    };

    /// The account of the phone's own game service; empty while not signed in to it.
    struct StoreLogin {
        std::string Id;
        std::string Name;
    };

    static Account& Current();

    /// From a component: `Account::Use({this, *this})`.
    static void Use(Ref<Account> account);

    virtual ~Account() = default;

    virtual int LoginType() const { return NotLoggedIn; }
    virtual MorvaneInfo Info() const { return {.platform_type = MorvaneInfo::NoPlatform}; }

    /// The open ids of the platform friends, each followed by a comma.
    virtual std::string GetFriendsIds() const { return {}; }

    virtual std::string GetRegChannel() const { return {}; }
    virtual std::string GetChannelId() const { return {}; }

    /// The mobile network's code.
    virtual std::string GetMNC() const { return {}; }

    virtual StoreLogin Store() const { return {}; }

    /// The notices that the platform offers in the game now.
    virtual std::vector<Notice> Notices() const { return {}; }

    /// Tells the operator that a pushed reminder, ban or validation has been acted on.
    virtual void ReportSelvan(const std::string& /*serial*/) {}

    virtual void LoginOut() {}

    /// The main server's word for the kind of login.
    std::string ChannelType() const { return ChannelTypeOf(LoginType()); }
    static std::string ChannelTypeOf(int loginType);
};
