#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "server/LocalServer.h"
#include "tests/journeys/guides/NewPlayerRig.h"
#include "tests/journeys/menu/BarCounts.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/sea/Menu1Octopus.h"
#include "ui/widgets/MenuGuide.h"

#include <gtest/gtest.h>

// The server sends the sea behind the menu a monster 20 minutes after the login and every 20 minutes after that, and
// pays gems when the fleet has sunk it. A new player meets it wherever he is then, so these journeys follow him to
// where he met it, and count his gems as the bar draws them and as the server keeps them.

namespace {

constexpr int MostBattles = 24;
/// Longer than the server waits to send the next sea monster, in seconds.
constexpr float SeaMonsterWait = 21 * 60;
/// From a monster's surfacing until it is sunk and its gems have reached the bar, in seconds.
constexpr float SinkingSeconds = 60;
/// How long the new player taps the locked task button, in seconds.
constexpr float TappingSeconds = 30;
constexpr float TapEvery = 2;

int DrawnGems() {
    return Parse<int>(MenuMgr::Ins->GemText->PlainText());
}

int StoredGems(GameRig& rig) {
    return static_cast<int>(rig.StoredAccount().player().gem());
}

int SeaMonsterGems() {
    return CfgMgr::Settings<Config::octopus>()->award_gem();
}

bool IsSeaMonsterUp() {
    return !Scenes::FindAll<Menu1Octopus>().empty();
}

/// The gem icons drawn on their way to the top bar, copies of the menu's "FlyingGem".
int FlyingGems() {
    const MenuMgr& menu = *MenuMgr::Ins;
    int flying = 0;
    for (const Ref<Node>& layer : {menu.TopPanel->Parent(), menu.TopPanel}) {
        for (const Ref<Node>& child : layer->Children()) {
            flying += child->Name() == "FlyingGem" && Rig::IsShown(child) ? 1 : 0;
        }
    }
    return flying;
}

/// Runs until the server has paid for a sunk sea monster and the bar has counted it in. Gives the most gem icons that
/// flew at once, and pictures the first frame that shows them.
int AwaitTheSeaMonstersGems(GameRig& rig, int storedBefore, const std::string& picture) {
    int mostFlying = 0;
    rig.RunUntil(
        [&] {
            const int flying = FlyingGems();
            if (flying > 0 && mostFlying == 0) {
                rig.Shoot(picture);
            }
            mostFlying = std::max(mostFlying, flying);
            return GameData::MyPlayerInfo->gem > storedBefore && !MenuMgr::Ins->IsCounting(MenuMgr::GemKind) &&
                   flying == 0;
        },
        SinkingSeconds);
    AwaitBarCounts(rig);
    return mostFlying;
}

void TapTheLockedTaskButtonFor(NewPlayerRig& rig, float seconds, const std::function<bool()>& until = {}) {
    for (float tapped = 0; tapped < seconds && !(until && until()); tapped += TapEvery) {
        rig.Tap("QuestBtn");
        rig.RunFor(TapEvery);
    }
}

} // namespace

TEST(NewPlayersGems, RiseOnlyBySeaMonstersAfterTheFirstQuestAndAtTheCrewGuidesFreeDiamondRecruit) {
    NewPlayerRig rig;
    rig.TheServer().Random() = RandomGenerator(1);
    rig.StartANewAccount();
    rig.PlayOnUntil([&] { return rig.StoredAccount().player().curadventure().id() >= 2; }, MostBattles);
    ASSERT_FALSE(IsSeaMonsterUp()) << "the first monster came before the first quest was claimed";
    const int afterTheQuest = StoredGems(rig);
    EXPECT_EQ(DrawnGems(), afterTheQuest);

    // The task button is still locked: tapping it only says so, and pays nothing.
    TapTheLockedTaskButtonFor(rig, TappingSeconds);
    EXPECT_FALSE(rig.IsShown("DailyTaskPanel"));
    EXPECT_EQ(StoredGems(rig), afterTheQuest);
    EXPECT_EQ(DrawnGems(), afterTheQuest);

    // Over the open menu, the monster's gems fly from it to the bar, and the bar counts them in.
    TapTheLockedTaskButtonFor(rig, SeaMonsterWait, IsSeaMonsterUp);
    ASSERT_TRUE(IsSeaMonsterUp()) << "the server sent no sea monster";
    EXPECT_EQ(AwaitTheSeaMonstersGems(rig, afterTheQuest, "guides/sea_monster_over_the_menu"), SeaMonsterGems());
    const int afterTheMonster = StoredGems(rig);
    EXPECT_EQ(afterTheMonster, afterTheQuest + SeaMonsterGems());
    EXPECT_EQ(DrawnGems(), afterTheMonster);

    // The crew guide's free diamond recruit costs no gems and pays none: its result is the sailor alone.
    rig.PlayOnUntilTheGuideIsAt(MenuGuide::TouchGetCrewGemBtn, MostBattles);
    const int beforeTheRecruit = StoredGems(rig);
    EXPECT_EQ(DrawnGems(), beforeTheRecruit);
    rig.FollowOneStep();
    rig.RunUntil([] { return MenuGuide::CurrentStep() == MenuGuide::GetCrewGemReturn; }, 20);
    rig.RunFor(2);
    EXPECT_EQ(StoredGems(rig), beforeTheRecruit);
    EXPECT_EQ(DrawnGems(), beforeTheRecruit);

    // Behind the crew screen the sea still sails, and the next monster is sunk unseen: its gems only change the bar.
    const std::string crewScreen = MenuMgr::Ins->OtherLayer->Child(0)->Name();
    rig.RunUntil(IsSeaMonsterUp, SeaMonsterWait);
    EXPECT_EQ(AwaitTheSeaMonstersGems(rig, beforeTheRecruit, "guides/sea_monster_behind_the_crew"), 0);
    EXPECT_EQ(StoredGems(rig), beforeTheRecruit + SeaMonsterGems());
    EXPECT_EQ(DrawnGems(), beforeTheRecruit + SeaMonsterGems());
    EXPECT_EQ(MenuGuide::CurrentStep(), MenuGuide::GetCrewGemReturn);
    EXPECT_EQ(MenuMgr::Ins->OtherLayer->Child(0)->Name(), crewScreen);
    rig.Shoot("guides/sea_monster_paid_behind_the_crew");
}

TEST(NewPlayersGems, AtTheFirstDaysSignInRiseOnlyByTheSeaMonsterThatSinksMeanwhile) {
    GameRig rig;
    rig.LogIn();
    rig.WaitFor("NewSignDialog");
    const int atTheLogin = StoredGems(rig);
    EXPECT_EQ(DrawnGems(), atTheLogin);

    // He leaves the first day's card for a while, and a sea monster surfaces behind it.
    rig.RunUntil(IsSeaMonsterUp, SeaMonsterWait);
    rig.Tap("NewSignDialog/SignBtn");
    const int mostFlying = AwaitTheSeaMonstersGems(rig, atTheLogin, "guides/sea_monster_at_the_first_sign_in");
    EXPECT_EQ(mostFlying, SeaMonsterGems());
    // The first day pays gold and no gems.
    EXPECT_EQ(StoredGems(rig), atTheLogin + SeaMonsterGems());
    EXPECT_EQ(DrawnGems(), atTheLogin + SeaMonsterGems());
    EXPECT_TRUE(rig.IsShown("NewSignDialog"));
}
