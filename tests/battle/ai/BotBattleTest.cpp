/*
 * Lets bots fight whole battles in every mode and judges the figures, not single moves. Each case
 * enters the mode, checks that its bots have the right driver, gives the player's ship the same
 * driver, and has a BattleWatch follow the battle to its end. The measured times and shares must
 * then lie within broad limits. A last test cuts the link to the server and expects the bots to
 * fight on.
 */
#include "battle/ai/WayPoints.h"
#include "battle/ai/modes/AIController.h"
#include "battle/ai/modes/DeathMatchAIController.h"
#include "battle/ai/modes/HuSongAIController.h"
#include "battle/ai/modes/KillAIController.h"
#include "battle/ai/modes/StarAIController.h"
#include "data/battle/BattleInfo.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "tests/battle/ai/BattleWatch.h"

#include <gtest/gtest.h>

namespace {

struct ModeCase {
    const char* Name;
    int Mode;
    // Held as a function and called only in the test, so the table needs no type information when
    // it is built.
    const TypeInfo& (*Driver)();
};

const ModeCase Modes[] = {
    {"Stronghold", ModeNumber::Stronghold, AIController::StaticType},
    {"Flag", ModeNumber::Flag, AIController::StaticType},
    {"Escort", ModeNumber::Escort, HuSongAIController::StaticType},
    {"DeathMatch", ModeNumber::DeathMatch, DeathMatchAIController::StaticType},
    {"Star", ModeNumber::Star, StarAIController::StaticType},
    {"KillRace", ModeNumber::KillRace, KillAIController::StaticType},
    {"FreeForAll", ModeNumber::FreeForAll, KillAIController::StaticType},
};

class BotBattle : public testing::TestWithParam<ModeCase> {};

// Run it with --gtest_output=json to see the figures.
TEST_P(BotBattle, IsFoughtToItsEndAndAnotherFollows) {
    const BattleSetup setup{.Mode = GetParam().Mode, .BotsFight = true};
    BattleRig rig;
    rig.EnterBattle(setup);
    EXPECT_TRUE(rig.Enemy().GetNode()->Get(GetParam().Driver()));
    // Bots steer for these points, so each needs 15 of clear water around it.
    for (const Ref<AINode>& point : Scenes::FindAll<AINode>()) {
        EXPECT_FALSE(Physics::AnyInSphere(point->GetNode()->Position(), 15, {"Obstacle"})) << point->GetNode()->Name();
    }

    // For an even fight, the player is a bot too.
    rig.Own().GetNode()->Add(GetParam().Driver());
    BattleWatch watch;
    // The escorted ship moves, so its position is read anew on each call. The other modes keep the
    // watch's default, the centre of the map.
    if (setup.Mode == ModeNumber::Escort) {
        watch.Objective = [] { return BattleInfo::Ins->HuSongShipPos; };
    }
    watch.Follow(rig, 300);
    // value() throws if the battle has no result yet, so one that is not over after 300 s fails
    // here.
    const Msg::GameOver& result = rig.Display().Result.value();
    const std::string figures =
        fmt::format("{}:{} after {:.0f} s; {} bots sunk, after {:.1f} s under fire", result.team1(), result.team2(),
                    watch.Seconds, watch.SinkingTimes.size(), watch.MedianSinkingTime());
    RecordProperty("figures", figures);

    EXPECT_GT(watch.Seconds, 60);
    // Allows a median of 8 to 22 s under fire: bots should neither sink at once nor be all but
    // unsinkable.
    EXPECT_NEAR(watch.MedianSinkingTime(), 15, 7);
    EXPECT_LT(watch.LongestStandstill, 20);
    EXPECT_LT(watch.ShareAground(), 0.03);
    EXPECT_GT(watch.ShareAtObjective(), 0.25);

    // Enters the same mode again on the used rig. Damage on the record of an enemy, which only
    // bots steer, shows that nothing left from the first battle keeps them from fighting.
    rig.EnterBattle(setup);
    rig.RunUntil([&] { return rig.FighterOf(rig.Enemy()).Record.dps() > 0; }, 90);
}

// The suite has no prefix, and the cases are named after their modes, so a single one can be
// picked by name.
INSTANTIATE_TEST_SUITE_P(, BotBattle, testing::ValuesIn(Modes), [](const auto& info) { return info.param.Name; });

TEST(BotHolder, TheBotsFightOnAfterACutLink) {
    BattleRig rig;
    rig.EnterBattle({.BotsFight = true});
    rig.RunFor(10);
    rig.TheServer().Links().Cut(rig.TheServer().Options().BattlePort);
    // The cut is noticed only after a while, so the test first waits for the reconnection to begin
    // and then for this client to vote on hits. The watch starts after that, so the sinkings it
    // sees fall after the cut.
    rig.RunUntil([] { return PVPMgr::Ins->WaitReconnectResult; });
    rig.RunUntil(Battle::VotesHits, 5);
    BattleWatch watch;
    watch.Follow(rig, 50);
    EXPECT_FALSE(watch.SinkingTimes.empty());
    // The player's ship must have no driver of its own, or it would sail by itself.
    EXPECT_FALSE(rig.Own().Get<ShipDriver>()) << "the player is back at his helm";
    EXPECT_EQ(Scenes::FindAll<NavAgent>().size(), 9U);
}

} // namespace
