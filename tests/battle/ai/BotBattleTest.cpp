#include "data/battle/BattleInfo.h"
#include "tests/battle/ai/BattleWatch.h"

#include <gtest/gtest.h>

namespace {

struct ModeCase {
    const char* Name;
    int Mode;
};

class BotBattle : public testing::TestWithParam<ModeCase> {};

TEST_P(BotBattle, IsFoughtToItsEnd) {
    BattleRig rig;
    rig.EnterBattle({.Mode = GetParam().Mode, .BotsFight = true});
    BattleWatch watch;
    if (GetParam().Mode == ModeNumber::Escort) {
        watch.Objective = [] { return BattleInfo::Ins->HuSongShipPos; };
    }
    watch.Follow(rig, 300);
    fmt::print(
        "{}: {:.0f} s, {} sunk after {:.1f} s under fire; still {:.1f} s, aground {:.3f}, at the objective {:.2f}\n",
        GetParam().Name, watch.Seconds, watch.SinkingTimes.size(), watch.MedianSinkingTime(), watch.LongestStandstill,
        watch.ShareAground(), watch.ShareAtObjective());

    ASSERT_TRUE(rig.Display().Result);
    EXPECT_GE(watch.SinkingTimes.size(), 5U);
    EXPECT_LT(watch.LongestStandstill, 10);
    EXPECT_LT(watch.ShareAground(), 0.03);
    EXPECT_GT(watch.ShareAtObjective(), 0.25);
}

INSTANTIATE_TEST_SUITE_P(, BotBattle,
                         testing::Values(ModeCase{"Stronghold", ModeNumber::Stronghold},
                                         ModeCase{"Flag", ModeNumber::Flag}, ModeCase{"Escort", ModeNumber::Escort},
                                         ModeCase{"DeathMatch", ModeNumber::DeathMatch},
                                         ModeCase{"Star", ModeNumber::Star}, ModeCase{"KillRace", ModeNumber::KillRace},
                                         ModeCase{"FreeForAll", ModeNumber::FreeForAll}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
