#include "server/battle/RelayLimits.h"

#include <algorithm>
#include <cmath>

namespace Server {
namespace {

// What the game sends at most, for one ship:
// - a pose every tenth of a second;
// - a lock whenever the camera's choice of target changes, which may be every frame, 60 a second on a phone, and 240
//   on a desktop that draws as fast as it may; a bot locks about once a second;
// - a captain's aim every tenth of a second while the player drags it, and one each time he presses;
// - a crossbow bolt each interval, at most about ten a second;
// - a tap of any other weapon, of the dash or of the skill once a reload, and never twice within the second that the
//   buttons wait after a tap, which is what a player may send while his link holds back the shot that reloads him;
// - the end of each torpedo of a ship that another ship, a blast or an enemy's torpedo met: a fan of up to six a
//   launch;
// - the burst of each shell of a flame salvo, up to six a salvo and 0.1 s apart, and a salvo once a reload, which
//   the crew may cut to `min_sub_cd`, 3 s, and no further.
constexpr RelayPace Poses{.PerSecond = 20, .AtOnce = 20};
constexpr RelayPace Locks{.PerSecond = 240, .AtOnce = 240};
constexpr RelayPace Aims{.PerSecond = 20, .AtOnce = 20};
constexpr RelayPace Bolts{.PerSecond = 20, .AtOnce = 20};
constexpr RelayPace Taps{.PerSecond = 2, .AtOnce = 5};
constexpr RelayPace TorpedoEnds{.PerSecond = 10, .AtOnce = 20, .AboutAnyShip = true};
constexpr RelayPace ShellBursts{.PerSecond = 10, .AtOnce = 20, .AboutAnyShip = true};

/// A player may speak once in `battle_chat_cd` seconds, and a bot more seldom still.
RelayPace QuickMessages(const Tables& tables) {
    const double seconds = std::max(tables.Settings<Config::other>()->battle_chat_cd(), 1);
    return {.PerSecond = 2 / seconds, .AtOnce = 3};
}

} // namespace

RelayPaces::RelayPaces(const Tables& tables)
    : paces{
          {Msg::TheSyncTrans, Poses},
          {Msg::TheSyncLock, Locks},
          {Msg::TheCaptainLock, Aims},
          {Msg::TheSyncSubFire, Bolts},
          {Msg::TheSyncTorpedoDestroy, TorpedoEnds},
          {Msg::TheSyncTorpedoCollide, TorpedoEnds},
          {Msg::TheSyncShotBomb, ShellBursts},
          {Msg::TheSendBattleQuickMsg, QuickMessages(tables)},
      } {
    for (const Msg::MsgType tap : {Msg::TheSyncMainFire, Msg::TheSyncTorpedoFire, Msg::TheSyncShotFire,
                                   Msg::TheSyncSpeedUp, Msg::TheCaptainFire, Msg::ThePutMine}) {
        paces.emplace(tap, Taps);
    }
}

const RelayPace* RelayPaces::Find(Msg::MsgType kind) const {
    const auto pace = paces.find(kind);
    return pace != paces.end() ? &pace->second : nullptr;
}

bool RelayAllowance::Admits(double now, const RelayPace& pace) {
    tokens = std::min(pace.AtOnce, tokens ? *tokens + (now - countedAt) * pace.PerSecond : pace.AtOnce);
    countedAt = now;
    if (*tokens < 1) {
        return false;
    }
    --*tokens;
    return true;
}

int RelayFlood::Limit(const RelayPace& pace, int ships) {
    return static_cast<int>(Times * pace.PerSecond) * std::max(ships, 1);
}

bool RelayFlood::Counts(double now, int limit) {
    const auto thisSecond = static_cast<std::int64_t>(std::floor(now));
    if (thisSecond != second) {
        // A second without such messages, or one within the limit, ends a flood.
        const bool goesOn = isOver && thisSecond == second + 1;
        overSince = goesOn ? std::optional(overSince.value_or(second)) : std::nullopt;
        second = thisSecond;
        messages = 0;
    }
    ++messages;
    isOver = messages > limit;
    return isOver && overSince && now - static_cast<double>(*overSince) > Seconds;
}

} // namespace Server
