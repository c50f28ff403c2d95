#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "server/LocalServer.h"
#include "tests/journeys/guides/NewPlayerRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

#include <gtest/gtest.h>

namespace {

constexpr int CrewGuide = 10;
/// More than the wins that bring a new player to the arena that opens the battle pass.
constexpr int MostBattles = 24;

/// Taps the tasks and the pass open from the menu, and closes each again. Pictures them when told under which name,
/// since several first hours, and the game restarted after each, open them.
void OpensTheTasksAndThePass(NewPlayerRig& rig, const std::string& pictured = {}) {
    rig.Tap("QuestBtn");
    rig.WaitFor("DailyTaskPanel");
    rig.RunFor(1);
    if (!pictured.empty()) {
        rig.Shoot("guides/new_player_tasks_" + pictured);
    }
    rig.Tap("DailyTaskPanel/Close");
    rig.RunUntil([&] { return rig.IsMenuFree(); }, 10);
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    rig.RunFor(1);
    if (!pictured.empty()) {
        rig.Shoot("guides/new_player_pass_" + pictured);
    }
}

bool HasTheTasksAndThePass() {
    return Unlocks::ArenaLevel() >= std::max(Unlocks::Thresholds()->quest(), Unlocks::Thresholds()->battle_pass());
}

CHILD_ROLE(BackAfterARestart) {
    NewPlayerRig rig({.DataFolder = argument});
    rig.LogIn();
    rig.PlayOnUntil([] { return true; }, 0);
    OpensTheTasksAndThePass(rig);
}

/// How the new player meets his first hour: the lobby's draws, which give the colours of his free recruits, and
/// whether he follows the top-up offer to the shop.
struct FirstHour {
    const char* Name;
    std::uint64_t Seed;
    bool GoesToTheShop;
};

void PrintTo(const FirstHour& hour, std::ostream* out) {
    *out << hour.Name;
}

class NewPlayer : public testing::TestWithParam<FirstHour> {};

TEST_P(NewPlayer, PlaysByTapsThroughHisFirstBattlesPopUpsAndGuidesAndThenOpensTheTasksAndThePass) {
    NewPlayerRig rig;
    rig.TheServer().Random() = RandomGenerator(GetParam().Seed);
    rig.StartANewAccount();
    if (GetParam().GoesToTheShop) {
        rig.TapOnceIn("TopUpDialog", "Btn");
    }
    rig.PlayOnUntil([&] { return rig.HasDone(CrewGuide) && HasTheTasksAndThePass(); }, MostBattles);
    EXPECT_TRUE(MenuMgr::Ins->CanTouch);
    OpensTheTasksAndThePass(rig, GetParam().Name);
    rig.Restart(BackAfterARestart);
}

INSTANTIATE_TEST_SUITE_P(FirstHours, NewPlayer,
                         testing::Values(FirstHour{"FirstDraws", 1, false}, FirstHour{"OtherDraws", 2, false},
                                         FirstHour{"ThirdDraws", 3, false},
                                         FirstHour{"FollowingTheTopUpToTheShop", 1, true}),
                         [](const testing::TestParamInfo<FirstHour>& info) { return std::string(info.param.Name); });

} // namespace
