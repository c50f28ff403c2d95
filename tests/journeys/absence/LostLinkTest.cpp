#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/Sprite.h"
#include "net/PVPClient.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

constexpr float CutSeconds = 15;
/// A ping waits this long for its answer before the wait shows.
constexpr float PingGrace = 1;
/// Between two pings, and so before the first on a new link.
constexpr float PingInterval = 0.5f;

std::string MeterPicture(GameRig& rig) {
    return rig.WaitFor("Wifi/Icon")->Get<Image>()->GetSprite()->Name();
}

} // namespace

// The meter falls to its worst, and the warning comes, while the battle server cannot be reached at all; both go again
// once it can.
TEST(LostLink, ABattleLinkCutForFifteenSecondsIsShownUntilItIsBack) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil([] { return Clock::Monotonic() > BattleInfo::Ins->BeginTime; }, 30);
    rig.RunFor(2);
    const auto settings = CfgMgr::Settings<Config::game_config>();
    const float warningDelay = settings->battle_net_state_dur();
    const float badPing = static_cast<float>(settings->battle_net_max_delay()) / 1000;
    ASSERT_FALSE(rig.IsShown("NetState/Icon"));
    const std::string best = MeterPicture(rig);
    ASSERT_EQ(best, "battle/signal3");
    rig.Tap("Wifi");

    const double cutAt = Clock::Monotonic();
    rig.RefuseBattleLinks(true);
    rig.RunUntil([&] { return MeterPicture(rig) == "battle/signal0"; }, warningDelay);
    rig.RunUntil([&] { return rig.IsShown("NetState/Icon"); }, PingGrace + badPing + warningDelay + 0.1f);
    const double warnedAfter = Clock::Monotonic() - cutAt;
    EXPECT_FALSE(PVPClient::Ins->Connected());
    rig.Shoot("absence/battle_link_cut");
    rig.RunFor(CutSeconds - static_cast<float>(warnedAfter));
    EXPECT_TRUE(rig.IsShown("NetState/Icon"));
    EXPECT_GT(std::stoi(rig.TextOf("Wifi/Delay")), static_cast<int>((CutSeconds - PingGrace - 0.5f) * 1000));

    rig.RefuseBattleLinks(false);
    rig.RunUntil([] { return PVPClient::Ins->Connected(); }, 5);
    rig.RunUntil([&] { return MeterPicture(rig) == best && !rig.IsShown("NetState/Icon"); },
                 PingInterval + warningDelay / 2 + 0.1f);
    rig.Shoot("absence/battle_link_back");
}
