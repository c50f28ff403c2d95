#pragma once

#include "data/GameData.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"

#include <gtest/gtest.h>

/// Something that goes wrong between the game and its server, and is over when the call returns.
struct Trouble {
    const char* Name;
    std::function<void(GameRig&)> Happen;
    /// Outside a battle, the reconnection then gives up and leaves the rest to the login.
    bool OutlastsTheReconnection = false;
};

inline void StallForLongerThanTheSilenceCut(GameRig& rig) {
    rig.StallServer();
    rig.RunFor(12);
    rig.StallServer(false);
}

inline void RestartTheServer(GameRig& rig) {
    rig.KillServer();
    rig.RunFor(3);
    rig.StartServer();
}

/// The server's day turns while it is down, as when it is started again with its clock a day on.
inline void RestartTheServerADayLater(GameRig& rig) {
    rig.MoveServerClock(Server::Schedule::Day);
    RestartTheServer(rig);
}

/// Longer than ten attempts to reconnect take.
inline void KeepTheServerDown(GameRig& rig) {
    rig.KillServer();
    rig.RunFor(40);
    rig.StartServer();
}

/// The link is lost as the maintenance begins, and the login waits for its end.
inline void GoIntoMaintenance(GameRig& rig) {
    rig.TheServer().Options().Maintenance = true;
    rig.CutMainLink();
    rig.RunFor(30);
    rig.TheServer().Options().Maintenance = false;
}

inline const Trouble MainLinkCut{"main link cut", [](GameRig& rig) { rig.CutMainLink(); }};
inline const Trouble BattleLinkCut{"battle link cut", [](GameRig& rig) { rig.CutBattleLink(); }};
inline const Trouble ServerStalled{"server stalled", StallForLongerThanTheSilenceCut};
inline const Trouble ServerRestarted{"server restarted", RestartTheServer};
inline const Trouble ServerRestartedADayLater{"server restarted a day later", RestartTheServerADayLater};
inline const Trouble ServerDownForLong{"server down for long", KeepTheServerDown, true};
inline const Trouble Maintenance{"maintenance", GoIntoMaintenance, true};

inline void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.Name;
}

inline std::string NameOf(const testing::TestParamInfo<Trouble>& info) {
    std::string name = info.param.Name;
    std::erase(name, ' ');
    return name;
}

inline bool OverlayIsUp() {
    const Ref<LoadingUI> overlay = LoadingUI::Find();
    return overlay && overlay->IsShown();
}

inline bool IsLoggedIn() {
    return MainClient::Ins->Connected() && GameData::HasChannelLogin && MainClient::Ins->ReconnectCout == 0;
}

/// The player's balances as the server keeps them, and as the game shows them.
struct Balances {
    static Balances OnServer(GameRig& rig) {
        const Msg::Player& player = rig.StoredAccount().player();
        return {player.gold(), player.gem()};
    }

    static Balances InGame() { return {GameData::MyPlayerInfo->gold, GameData::MyPlayerInfo->gem}; }

    bool operator==(const Balances&) const = default;

    std::int64_t Gold = 0;
    std::int64_t Gem = 0;
};

inline void PrintTo(const Balances& balances, std::ostream* out) {
    *out << balances.Gold << " gold, " << balances.Gem << " gems";
}

/// Runs until the game is logged in again with nothing in the way.
inline void AwaitRecovery(GameRig& rig) {
    rig.RunUntil([] { return IsLoggedIn() && !OverlayIsUp(); }, 60);
    rig.RunFor(1);
}
