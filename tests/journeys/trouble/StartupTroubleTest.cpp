/*
 * Lets troubles strike on the way from the launch to the menu or into a battle. A Stage pairs a
 * function that brings the game to a moment with the trouble that happens there; the test then
 * waits for the stage's end scene and the recovery, and checks that there is still one account
 * with its data loaded. Other tests kill the client at such moments and start it again on the same
 * data through a child role.
 */
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/journeys/trouble/Troubles.h"

#include <gtest/gtest.h>

namespace {

/// A moment on the way into the game, the trouble that strikes there, and the scene that the player ends in.
struct Stage {
    const char* Name;
    std::function<void(GameRig&)> Reach;
    Trouble What;
    // Compared as a prefix: "battle" fits a scene such as "battle1_3".
    const char* EndScene;
};

// GoogleTest finds this by its name and uses it to print the parameter of a failed test.
void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.Name << ", " << stage.What.Name;
}

std::string StageName(const testing::TestParamInfo<Stage>& info) {
    // Test names may not hold spaces, so "loading" with "late main link cut" becomes
    // "loading_latemainlinkcut".
    std::string name = fmt::format("{}_{}", info.param.Name, info.param.What.Name);
    std::erase(name, ' ');
    return name;
}

void ReachScene(GameRig& rig, std::string_view scene, const std::function<bool()>& isReached = [] { return true; }) {
    rig.Launch(GameRig::UsualAccount);
    // Scene and condition are checked together, so the moment counts only while that scene is
    // still up.
    rig.RunUntil([&] { return Scenes::Current() == scene && isReached(); });
}

void ReachLogo(GameRig& rig) {
    ReachScene(rig, "boot");
}

void ReachLogin(GameRig& rig) {
    ReachScene(rig, "login", [] { return MainClient::Ins->Connected(); });
}

void ReachSecondLogin(GameRig& rig) {
    ReachScene(rig, "login2");
}

void ReachTheFetch(GameRig& rig) {
    // Ships are there already, but the scene has not yet changed to the menu.
    ReachScene(rig, "login2", [] { return GameData::HasChannelLogin && !GameData::AllShips.empty(); });
}

void ReachLoading(GameRig& rig) {
    rig.EnterMenu();
    rig.TheServer().Options().Mode = 1;
    rig.Await(MainClient::Ins->JoinMatch(1));
    Scenes::Load("loading");
    rig.RunFor(1);
}

/// The link is lost so late in the loading that the reconnection cannot end there.
const Trouble LateMainLinkCut{"late main link cut", [](GameRig& rig) {
                                  // The stall holds back the reconnection until the battle scene
                                  // is there, and is lifted only then.
                                  rig.StallServer();
                                  rig.CutMainLink();
                                  rig.RunUntil([] { return Scenes::Current().starts_with("battle"); });
                                  rig.StallServer(false);
                              }};

class StartupTrouble : public testing::TestWithParam<Stage> {};

TEST_P(StartupTrouble, EndsWhereThePlayerCanGoOn) {
    const Stage& stage = GetParam();
    GameRig rig;
    stage.Reach(rig);
    stage.What.Happen(rig);
    const auto hasEnded = [&] { return Scenes::Current().starts_with(stage.EndScene); };
    // Counts the rig's time in steps of half a second, up to 60, and looks for the prompt in
    // between.
    for (float waited = 0; waited < 60 && !hasEnded(); waited += 0.5f) {
        rig.RunFor(0.5f);
        // A battle that the server no longer knows can only be left.
        if (rig.IsShown("PromptDialog/Btn1") && Scenes::Current().starts_with("battle")) {
            rig.Tap("PromptDialog/Btn1");
        }
    }
    if (!hasEnded()) {
        rig.Shoot("trouble/stuck_" + StageName({stage, 0}));
        FAIL() << "stuck in " << Scenes::Current();
    }
    AwaitRecovery(rig);
    // A second account would mean that a repeated login had made a new player.
    EXPECT_EQ(rig.TheServer().Players().All().size(), 1U);
    EXPECT_TRUE(GameData::MyPlayerInfo && !GameData::AllShips.empty());
}

// A restart in the loading ends in the menu, since the server has lost the battle; the other
// troubles there still lead into it.
INSTANTIATE_TEST_SUITE_P(Trouble, StartupTrouble,
                         testing::Values(Stage{"logo", ReachLogo, ServerStalled, "menu1"},
                                         Stage{"logo", ReachLogo, ServerRestarted, "menu1"},
                                         Stage{"login", ReachLogin, MainLinkCut, "menu1"},
                                         Stage{"login", ReachLogin, ServerStalled, "menu1"},
                                         Stage{"login2", ReachSecondLogin, MainLinkCut, "menu1"},
                                         Stage{"login2", ReachSecondLogin, ServerStalled, "menu1"},
                                         Stage{"fetch", ReachTheFetch, MainLinkCut, "menu1"},
                                         Stage{"fetch", ReachTheFetch, ServerStalled, "menu1"},
                                         Stage{"loading", ReachLoading, MainLinkCut, "battle"},
                                         Stage{"loading", ReachLoading, LateMainLinkCut, "battle"},
                                         Stage{"loading", ReachLoading, BattleLinkCut, "battle"},
                                         Stage{"loading", ReachLoading, ServerRestarted, "menu1"}),
                         StageName);

CHILD_ROLE(StartsAgain) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "menu1");
    AwaitRecovery(rig);
}

CHILD_ROLE(RejoinsTheBattle) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    rig.RunUntil([] { return Scenes::Current().starts_with("battle") && Battle::IsLinkUp() && IsLoggedIn(); }, 30);
}

TEST(StartupTrouble, AClientRestartedInTheLoadingRejoinsTheBattle) {
    GameRig rig;
    ReachLoading(rig);
    rig.Restart(RejoinsTheBattle);
}

/// The game is killed on its way in, and started again on the same data.
class StartupRestart : public testing::TestWithParam<std::function<void(GameRig&)>> {};

TEST_P(StartupRestart, LogsInAsBefore) {
    GameRig rig;
    GetParam()(rig);
    rig.Restart(StartsAgain);
    EXPECT_EQ(rig.TheServer().Players().All().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Trouble, StartupRestart,
                         testing::Values(ReachLogo, ReachLogin, ReachSecondLogin, ReachTheFetch), [](const auto& info) {
                             // Picks the name by position, so this list must keep the order of the
                             // values above.
                             return std::string(std::array{"logo", "login", "login2", "fetch"}.at(info.index));
                         });

} // namespace
