/*
 * Drives the ships scene from its list to its panels, through building, module upgrades, a
 * level-up, the daily offer, the guide and donation notices. Most tests start from LowLevels,
 * which reworks the seeded fleet so that one ship is unbuilt, one has a module ready and one has
 * all modules done. Actions that go to the server are awaited in the stored account, and the
 * screen is checked after that. The guide tests put GuideOverlay between the menu and the scene,
 * as the scene must find the guide in place when it opens.
 */
#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "net/MainClient.h"
#include "rules/ShipGrowth.h"
#include "server/store/Accounts.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/shipyard/ShipInfoUI.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/fleet/shipyard/ShipsSceneMgr.h"
#include "ui/fleet/shipyard/StateUpgradePanelMgr.h"

#include <gtest/gtest.h>

namespace {

// The ships scene prices every step by level, so its ships stand at low levels.
constexpr int Unbuilt = 7;
// The same ship as FleetRig::Modules, so its armour and cannon are already active from that seed.
constexpr int ModulesDue = 2;
// The same ship as FleetRig::GradeUpReady, whose seed has all four modules active.
constexpr int AllModules = 3;

// Starts from GiveFleet and overwrites only some fields, so grades and active modules that are not
// set here stay as seeded.
void LowLevels(Server::Account& account) {
    FleetRig::GiveFleet(account);
    for (Msg::Ship& ship : *account.mutable_ships()) {
        // GiveFleet seeds this ship as built, at level 18 with its experience full, so each of
        // these has to be taken back.
        if (ship.cfgid() == Unbuilt) {
            ship.set_builded(false);
            ship.set_grade(0);
            ship.set_lv(1);
            ship.set_exp(0);
            ship.set_armorpices(2);
            ship.set_cannonpices(2);
            ship.set_torpedopices(3);
            ship.set_hornspices(2);
        } else if (ship.cfgid() == ModulesDue) {
            ship.set_lv(2);
            // The sub weapon gets 30 parts while the ram keeps its seeded 2: the one is ready, the
            // other short. The tests for the guide, the daily offer and the donation build on that
            // difference.
            ship.set_torpedopices(30);
        } else if (ship.cfgid() == AllModules) {
            ship.set_lv(4);
        }
    }
}

// Reads the stored account, not the label on the screen, so it holds the new amount as soon as the
// server has booked it.
int Gold(FleetRig& rig) {
    return rig.StoredAccount().player().gold();
}

} // namespace

TEST(ShipsScene, ListsBuiltShipsFirstWithTheirBadgesAndPanels) {
    FleetRig rig;
    rig.StandInMenu(LowLevels);
    rig.OpenShipsScene();
    const auto& items = ShipsSceneMgr::Ins->Items;
    ASSERT_EQ(items.size(), 15U);
    // Once an unbuilt ship has been passed, a built one may not follow: built, unbuilt, built
    // fails at the third.
    bool unbuiltSeen = false;
    for (const auto& item : items) {
        EXPECT_FALSE(unbuiltSeen && item->ship->Builded) << "built ships come first";
        unbuiltSeen = unbuiltSeen || !item->ship->Builded;
    }
    EXPECT_EQ(ShipsSceneMgr::Ins->CurSelectedItem, items.front());

    const auto stateOf = [&](int id) {
        return (*std::ranges::find_if(items, [id](const auto& item) { return item->ship->CfgId == id; }))->State;
    };
    EXPECT_EQ(stateOf(15), ShipItemUI::Locked);
    EXPECT_EQ(stateOf(Unbuilt), ShipItemUI::Unbuilt);
    EXPECT_EQ(stateOf(AllModules), ShipItemUI::Built);
    // This ship stands at level 185, far beyond the low levels that the scene has costs for.
    EXPECT_FALSE(rig.IsShown("Ship1/StateIcon")) << "past the last level of the costs nothing is left";
    EXPECT_TRUE(rig.IsShown("Ship2/StateIcon"));

    rig.ChooseInShipsScene(15);
    EXPECT_TRUE(rig.IsShown("Info/LockIcon"));
    EXPECT_TRUE(rig.IsShown("StateLockedPanel"));
    rig.Shoot("fleet/ships_scene_locked");
    rig.ChooseInShipsScene(AllModules);
    EXPECT_TRUE(rig.IsShown("StateAdvancedPanel"));
    EXPECT_FALSE(rig.IsShown("StateUpgradePanel"));
    rig.Shoot("fleet/ships_scene_advanced");
    rig.ChooseInShipsScene(ModulesDue);
    EXPECT_TRUE(rig.IsShown("StateUpgradePanel"));
    EXPECT_TRUE(rig.IsShown("Attr1/DisabledBtn/CompletedIcon")) << "armour is done";
    EXPECT_TRUE(rig.IsShown("Attr3/Btn")) << "the sub weapon has its parts";
    rig.Shoot("fleet/ships_scene");

    rig.ChooseInShipsScene(FleetRig::TopGrade);
    EXPECT_EQ(rig.TextOf("Info/LVValue"), "185") << "past the last entry of the costs";
    // The label alone would not show whether the scene had lowered the level in the shared data to
    // find its costs, so the data is checked as well.
    EXPECT_EQ(GameData::AllShips.at(FleetRig::TopGrade)->Lv, 185) << "read at the last entry on a copy alone";
    EXPECT_TRUE(rig.IsShown("Attr1/DisabledBtn/CompletedIcon"));

    ShipsSceneMgr::Ins->Reload();
    rig.Step(2);
    // Ship15 must be found exactly once, which shows that the old rows went when the new ones
    // came.
    EXPECT_EQ(rig.FindAll("ShipsScenePanel/Ship15").size(), 1U) << "built once more";
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(ShipsSceneMgr::Ins->Items.size(), 15U);
    EXPECT_EQ(ShipsSceneMgr::Ins->CurSelectedItem, ShipsSceneMgr::Ins->Items.front());
    EXPECT_TRUE(rig.IsShown("Ship1/SelectIcon"));

    rig.PressBack();
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ShipsScenePanel"));
    EXPECT_TRUE(rig.IsShown("MainPanel"));
}

TEST(ShipsScene, BuildsUpgradesAModuleAndRaisesAShip) {
    FleetRig rig;
    rig.StandInMenu(LowLevels);
    rig.OpenShipsScene();

    rig.ChooseInShipsScene(Unbuilt);
    rig.Shoot("fleet/ships_scene_build");
    int gold = Gold(rig);
    rig.Tap("StateBuildPanel/Btn");
    rig.RunUntil([&] { return rig.StoredShip(Unbuilt).builded(); });
    // The expected price comes from the shared rules and not from a fixed number, so a change to
    // the price table does not break the test.
    EXPECT_EQ(Gold(rig), gold - Rules::BuildPrice(CfgMgr::All(), Unbuilt, 1));
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("Top/GoldText"), std::to_string(Gold(rig)));
    EXPECT_TRUE(rig.IsShown("StateUpgradePanel"));

    rig.ChooseInShipsScene(ModulesDue);
    // Read again, since the build has just been paid for.
    gold = Gold(rig);
    rig.Tap("Attr3/Btn");
    rig.RunUntil([&] { return rig.StoredShip(ModulesDue).torpedoactive(); });
    // The 1 is the grade this ship was seeded with; its level is 2, so pricing by level would ask
    // for another entry.
    EXPECT_EQ(Gold(rig), gold - Rules::ModulePrice(CfgMgr::All(), ModulesDue, 1)) << "the server prices by grade";
    // The burst is brief and has to be looked for at once; the completed icon is checked a second
    // later.
    rig.RunFor(0.1f);
    EXPECT_TRUE(rig.IsShown("LvUpAnimPanel")) << "the burst over the ship";
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("Attr3/DisabledBtn/CompletedIcon"));
    EXPECT_TRUE(rig.IsShown("StateUpgradePanel")) << "the ram is not done yet";

    rig.ChooseInShipsScene(AllModules);
    rig.Tap("StateAdvancedPanel/Btn");
    rig.WaitFor("ShipLvUpPanel");
    // The advance clears the modules, which is why the upgrade panel is back at the end.
    EXPECT_FALSE(rig.StoredShip(AllModules).armoractive());
    rig.RunFor(1.3f); // after the last count and its pulse, before the fade
    rig.Shoot("fleet/ships_scene_level_up");
    rig.RunFor(2);
    EXPECT_FALSE(rig.IsShown("ShipLvUpPanel"));
    EXPECT_TRUE(rig.IsShown("StateUpgradePanel")) << "the modules start again";
}

TEST(ShipsScene, PartsBoughtInTheDailyOfferShowAtOnceInTheModulesBehindIt) {
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        // Has to come first only in so far as it seeds the fleet; the gems are a field it leaves
        // alone.
        LowLevels(account);
        account.mutable_player()->set_gem(5000);
    });
    rig.Await(MainClient::Ins->RefreshShop());
    rig.OpenShipsScene();
    rig.ChooseInShipsScene(ModulesDue);
    const int ram = rig.StoredShip(ModulesDue).hornspices();
    // The slash is part of the match, so a count of 2 is not taken for the start of 20.
    EXPECT_TRUE(rig.TextOf("Attr4/ProgressText").starts_with(std::to_string(ram) + "/"));
    rig.Tap("ShipsScenePanel/ShopBtn");
    rig.WaitFor("DailyPartsDialog/Pack4/Btn");
    rig.RunFor(0.5f);
    rig.Tap("DailyPartsDialog/Pack4/Btn");
    rig.RunUntil([&] { return rig.StoredShip(ModulesDue).hornspices() > ram; });
    rig.Step(2);
    // Read afresh from the store, because the size of the pack is not fixed here.
    const int held = rig.StoredShip(ModulesDue).hornspices();
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("DailyPartsDialog"); });
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.TextOf("Attr4/ProgressText").starts_with(std::to_string(held))) << rig.TextOf("Attr4/ProgressText");
    rig.Shoot("fleet/ships_scene_after_daily_parts");
}

TEST(ShipsScene, HoldingAModuleNamesItInTheTip) {
    FleetRig rig;
    rig.StandInMenu(LowLevels);
    rig.OpenShipsScene();
    rig.ChooseInShipsScene(ModulesDue);
    // The finger stays down until Lift, so the tip is checked while the module is still held.
    Finger finger = rig.Press("Attr2");
    rig.RunFor(0.3f);
    EXPECT_EQ(rig.TextOf("StateUpgradePanel/Tips/Name"), "主炮");
    // The tip must not cover the figures or the button of the module it names.
    EXPECT_TRUE(ScreenShapes::StandClear(rig, "StateUpgradePanel/Tips",
                                         {"Attr2/Value", "Attr2/ProgressText", "Attr2/DisabledBtn"}));
    rig.Shoot("fleet/ships_scene_tip");
    finger.Lift();
    rig.RunFor(0.05f);
    const Ref<Node> tips = rig.WaitFor("StateUpgradePanel/Tips");
    rig.RunFor(0.1f);
    // The closed tip is told by its scale of 0, not by being inactive.
    EXPECT_FLOAT_EQ(tips->LocalScale().x, 0);
}

// Carries the screen shape as its parameter; the rig is then created with that window size.
class ShipsSceneAtAspect : public testing::TestWithParam<ScreenShape> {};

TEST_P(ShipsSceneAtAspect, TheModulesFitTheScreen) {
    FleetRig rig({.Size = GetParam().Size});
    rig.StandInMenu(LowLevels);
    rig.OpenShipsScene();
    rig.ChooseInShipsScene(ModulesDue);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "StateUpgradePanel"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"Attr1", "Attr2", "Attr3", "Attr3/Btn"}));
    // The ram is short of parts, so its disabled button stands here, and being shown is enough for
    // it.
    EXPECT_TRUE(rig.CanReach("Attr4/DisabledBtn") || rig.IsShown("Attr4/DisabledBtn"));
    rig.Shoot(fmt::format("fleet/ships_scene_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, ShipsSceneAtAspect, ScreenShapes::Odd, ScreenShapes::NameOf);

/// Stands in for the menu's guide overlay: notes where each hook points it and moves its step on.
struct GuideOverlay {
    // Create it after StandInMenu, as it joins its hooks on the menu manager, and before the scene
    // opens, as the first hook fires then. The hooks capture this object, so it has to stay where
    // it was made.
    GuideOverlay(int step, int shipId) {
        Presence::MenuGuide.Enter(MenuMgr::Ins.Get());
        Presence::MenuGuide.NextStep.Join(MenuMgr::Ins, [this](const Ref<Node>& target, int add) {
            Moves.emplace_back(target ? target->Name() : "", add);
            Presence::MenuGuide.Step += add;
        });
        Presence::MenuGuide.SendOverToServer.Join(MenuMgr::Ins, [this] { ++Finished; });
        Presence::MenuGuide.Step = step;
        Presence::MenuGuide.ShipId = shipId;
        GameData::IsGuide = true;
    }
    // The flag is global and would otherwise leave the guide switched on for later tests.
    ~GuideOverlay() { GameData::IsGuide = false; }

    // Name of the node pointed at and the steps added, in the order the hooks fired.
    std::vector<std::pair<std::string, int>> Moves;
    int Finished = 0;
};

using Move = std::pair<std::string, int>;

TEST(ShipsScene, TheBuildGuideLeadsFromTheShipToItsBuild) {
    FleetRig rig;
    rig.StandInMenu(LowLevels);
    GuideOverlay guide(FleetGuide::BuilTouchShipBtn, Unbuilt);
    rig.OpenShipsScene();
    // Opening the scene points at the ship's row and moves one step on, but leaves the selection
    // alone.
    ASSERT_EQ(guide.Moves, (std::vector<Move>{{"Ship7", 1}}));
    EXPECT_NE(ShipsSceneMgr::Ins->CurSelectedItem->ship->CfgId, Unbuilt) << "the guided ship waits for its tap";
    rig.ChooseInShipsScene(Unbuilt);
    ASSERT_EQ(guide.Moves.back(), (Move{"Btn", 1}));
    rig.Tap("StateBuildPanel/Btn");
    // The guide reports its end once, after the build.
    rig.RunUntil([&] { return guide.Finished == 1; });
    EXPECT_TRUE(rig.StoredShip(Unbuilt).builded());
}

TEST(ShipsScene, TheUpgradeGuideLeadsThroughTheModulesThatAreNotDone) {
    FleetRig rig;
    rig.StandInMenu(LowLevels);
    GuideOverlay guide(FleetGuide::SLUTouchShipBtn, ModulesDue);
    rig.OpenShipsScene();
    rig.ChooseInShipsScene(ModulesDue);
    // Armour and cannon are done: the sub weapon is next, three steps on.
    ASSERT_EQ(guide.Moves, (std::vector<Move>{{"Ship2", 1}, {"Btn", 3}}));
    EXPECT_EQ(Presence::MenuGuide.Step, FleetGuide::SLUTorpedoUp);
    rig.Tap("Attr3/Btn");
    // The third move arrives after the sub weapon is upgraded, and takes the step from
    // SLUTorpedoUp to SLURamUp.
    rig.RunUntil([&] { return guide.Moves.size() == 3; });
    EXPECT_EQ(guide.Moves.back(), (Move{"Btn", 1})) << "then the ram";
    EXPECT_EQ(Presence::MenuGuide.Step, FleetGuide::SLURamUp);
    // The ram is still to be done, so the end must not have been reported.
    EXPECT_EQ(guide.Finished, 0);
}

TEST(ShipsScene, ADonationRedrawsTheShipItNames) {
    FleetRig rig;
    rig.StandInMenu(LowLevels);
    rig.OpenShipsScene();
    rig.ChooseInShipsScene(ModulesDue);
    // The ram has its 2 seeded parts, too few for the button; the last check turns this round.
    ASSERT_FALSE(rig.IsShown("Attr4/Btn"));
    // Texts that name no ship of the fleet: empty, not a number, an unknown id and a lone comma.
    // The scene has to take each without failing.
    for (const char* text : {"", "abc,4", "99,4", ","}) {
        Msg::Notice notice;
        notice.set_msgtype(Msg::NT_BeDonated);
        notice.set_msg(text);
        MainClient::Ins->OnNotice.Raise(notice);
    }
    // The network layer has merged the donated parts before the screens hear of it.
    GameData::AllShips.at(ModulesDue)->RamPices = 30;
    Msg::Notice other;
    other.set_msgtype(Msg::NT_Email);
    // Names the same ship in the same form as the donation below, so the type of the notice is all
    // that differs. The 30 parts are already in the data, and a redraw would bring up the button.
    other.set_msg("2,4");
    MainClient::Ins->OnNotice.Raise(other);
    rig.Step(1);
    EXPECT_FALSE(rig.IsShown("Attr4/Btn")) << "only a donation redraws";

    Msg::Notice donation;
    donation.set_msgtype(Msg::NT_BeDonated);
    donation.set_msg(fmt::format("{},4", ModulesDue));
    MainClient::Ins->OnNotice.Raise(donation);
    rig.Step(1);
    EXPECT_TRUE(rig.IsShown("Attr4/Btn"));
}
