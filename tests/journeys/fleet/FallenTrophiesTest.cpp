/*
 * Plants an account whose best score lies in an arena while its present score lies below it, then
 * walks the fleet screens to see that the arena's ships and captain are still open. Each test
 * begins the same way: StandInMenu applies FellBelowTheArena, and ExpectTheFall confirms the
 * planted state against config and loaded data before a screen opens. The tests cover the ship
 * list with its details and exchange, the ships scene, and the captains' exchange. After a tap
 * that upgrades a module they wait on the stored account first and look at the screen afterwards.
 */
#include "config/CfgMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "server/store/Accounts.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/fleet/shipyard/ShipsSceneMgr.h"

#include <gtest/gtest.h>

// A player who reached an arena and has since lost trophies below its entry score: what he opened stays open.
namespace {

constexpr int ReachedArena = 2;
constexpr int BuiltShip = 4;    ///< of the arena he reached, built, with parts for two modules
constexpr int UnbuiltShip = 5;  ///< of the same arena, never built
constexpr int BeyondShip = 6;   ///< of the arena above, which he never reached
constexpr int HiredCaptain = 4; ///< of the arena he reached, hired, below the top level

// The record is dereferenced unchecked, so the arena must exist in the table.
int EntryScore(int arena) {
    return CfgMgr::GetRecordByLv<Config::arena>(arena)->score();
}

// Takes the place of GiveFleet as StandInMenu's account change, so it has to call GiveFleet
// itself, and first: the lines below overwrite part of what that seeds. Both FindById results are
// dereferenced, so the two ids must be in the account.
void FellBelowTheArena(Server::Account& account) {
    FleetRig::GiveFleet(account);
    Msg::Player& player = *account.mutable_player();
    // If the arena began at 300, the best score would be 340 and the present one 290. The 40 must
    // stay below the arena's span, or the best score would land in the next one; ExpectTheFall
    // checks that.
    player.set_bestscore(EntryScore(ReachedArena) + 40);
    player.set_score(EntryScore(ReachedArena) - 10);
    player.set_shippartstoken(100);
    player.set_captainpartstoken(100);
    Msg::Ship& built = *Server::FindById(*account.mutable_ships(), BuiltShip);
    // GiveFleet left this ship unbuilt with 3 of each part. With armour and cannon active, the
    // torpedo and the horns are the two modules still to do, and 20 parts each make them ready.
    // The first test upgrades the one, the second test the other.
    built.set_builded(true);
    built.set_grade(1);
    built.set_lv(2);
    built.set_armoractive(true);
    built.set_cannonactive(true);
    built.set_torpedopices(20);
    built.set_hornspices(20);
    Msg::Captain& captain = *Server::FindById(*account.mutable_captains(), HiredCaptain);
    // GiveFleet has no seed for this captain, so hire, level and parts are all set here.
    captain.set_onwed(true);
    captain.set_lv(2);
    captain.set_pices(3);
}

/// The player as planted: his best score in the arena, his score below it, and the seeded ships and captain of it.
void ExpectTheFall() {
    // A fatal assertion leaves just this helper, not the test that called it, so the callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore), ReachedArena);
    ASSERT_LT(GameData::MyArenaLv(), ReachedArena);
    // Guards against a change of the config: if a ship moved to another arena, the test stops here
    // with its id instead of failing later on some icon.
    for (const int ship : {BuiltShip, UnbuiltShip}) {
        ASSERT_EQ(CfgMgr::GetRecordById<Config::ships>(ship)->unlock_arena(), ReachedArena) << ship;
    }
    ASSERT_GT(CfgMgr::GetRecordById<Config::ships>(BeyondShip)->unlock_arena(), ReachedArena);
    ASSERT_EQ(CfgMgr::GetRecordById<Config::captains>(HiredCaptain)->unlock_arena(), ReachedArena);
}

// Reads the button's own flag. The node must carry a Button, since the component is used
// unchecked.
bool IsInteractable(FleetRig& rig, const std::string& path) {
    return rig.WaitFor(path)->Get<Button>()->Interactable();
}

} // namespace

TEST(FallenTrophies, HisShipsOfTheArenaStayOpenOnTheListInTheirDetailsAndInTheExchange) {
    FleetRig rig;
    rig.StandInMenu(FellBelowTheArena);
    ASSERT_NO_FATAL_FAILURE(ExpectTheFall());
    rig.OpenShips();

    const std::string built = fmt::format("ShipsViewPanel/Ship{}/", BuiltShip);
    const Ref<Node> card = rig.ScrollTo(fmt::format("ShipsViewPanel/Ship{}", BuiltShip));
    EXPECT_FALSE(rig.IsShown(built + "Unlock"));
    // An image can be dimmed by its tint or by its Grey flag, so the icon is checked for the one
    // and the two others for the other.
    EXPECT_EQ(card->Find<Image>("Icon")->GetColor(), Color::White) << "a built ship is drawn in colour";
    EXPECT_FALSE(card->Find<Image>("Bg")->Grey);
    EXPECT_FALSE(card->Find<Image>("PrIcon")->Grey);
    EXPECT_TRUE(rig.IsShown(built + "StateIcon")) << "a module of his is ready";
    const std::string unbuilt = fmt::format("ShipsViewPanel/Ship{}/", UnbuiltShip);
    EXPECT_FALSE(rig.IsShown(unbuilt + "Unlock"));
    EXPECT_TRUE(rig.IsShown(unbuilt + "NewTag")) << "a ship he may build and has not looked at";
    // The counterpart to the two checks above: a list that never showed a lock would pass those,
    // but not this.
    EXPECT_TRUE(rig.IsShown(fmt::format("ShipsViewPanel/Ship{}/Unlock", BeyondShip)));
    rig.Photograph("fallen_list");

    rig.OpenShip(BuiltShip);
    EXPECT_FALSE(rig.IsShown("ShipsDetailPanel/UnlockText"));
    EXPECT_TRUE(rig.CanReach("ShipsDetailPanel/ShopBtn")) << "the daily parts open at the arena he reached";
    EXPECT_TRUE(IsInteractable(rig, "ShipsDetailPanel/Package1")) << "an open ship takes experience";
    // Fatal, because the tap and the wait below depend on it. Upgrade3 is the torpedo, as the flag
    // awaited after the tap shows.
    ASSERT_TRUE(rig.CanReach("ShipsDetailPanel/Upgrade3"));
    rig.Photograph("fallen_detail");
    rig.Tap("ShipsDetailPanel/Upgrade3");
    // The store shows that the upgrade went through; the screen gets another second to follow
    // before its buttons are checked.
    rig.RunUntil([&] { return rig.StoredShip(BuiltShip).torpedoactive(); });
    rig.RunFor(1);
    EXPECT_FALSE(rig.CanReach("ShipsDetailPanel/Upgrade3"));
    // The horns still have their 20 parts, so finishing the torpedo must not close the button next
    // to it.
    EXPECT_TRUE(rig.CanReach("ShipsDetailPanel/Upgrade4"));

    rig.Tap("Top/BackBtn");
    rig.WaitFor("ShipsViewPanel");
    rig.OpenShip(UnbuiltShip);
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel/BuildBtn"));
    // The saved mark is checked before going back and the tag on the card after it, so a failure
    // tells whether the saving or the redraw went wrong.
    EXPECT_TRUE(GameData::LoadLooked(GameData::LookedShip, UnbuiltShip)) << "seen once its details were open";
    rig.Tap("Top/BackBtn");
    rig.WaitFor("ShipsViewPanel");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown(unbuilt + "NewTag"));

    // The exchange is entered from the ship at the top grade, which GiveFleet seeds with parts to
    // sell; the ship under test is then looked up as a row in it.
    rig.OpenShip(FleetRig::TopGrade);
    rig.Tap("ShipsDetailPanel/ExchangeBtn");
    rig.WaitFor("ExchangeShipPartsDialog");
    rig.RunFor(0.5f);
    const std::string row = fmt::format("ExchangeShipPartsDialog/Item{}/", BuiltShip);
    rig.Tap(rig.ScrollTo(row + "Part4"));
    rig.WaitFor("ExchangePartsDetailDialog/Count");
    rig.Tap("ExchangePartsDetailDialog/Close");
    // The closed dialog has to be gone before the list beneath it is scrolled again.
    rig.RunUntil([&] { return !rig.IsShown("ExchangePartsDetailDialog"); });
    rig.ScrollTo(row + "Part1");
    rig.Photograph("fallen_ship_exchange");
}

TEST(FallenTrophies, HisShipsOfTheArenaStayOpenInTheShipsScene) {
    FleetRig rig;
    rig.StandInMenu(FellBelowTheArena);
    ASSERT_NO_FATAL_FAILURE(ExpectTheFall());
    rig.OpenShipsScene();

    const auto& items = ShipsSceneMgr::Ins->Items;
    // The search result is dereferenced without a check for the end, so the id must be in the
    // scene. Items is held by reference, so each call reads the present state.
    const auto stateOf = [&](int id) {
        return (*std::ranges::find_if(items, [id](const auto& item) { return item->ship->CfgId == id; }))->State;
    };
    EXPECT_EQ(stateOf(BuiltShip), ShipItemUI::Built);
    EXPECT_EQ(stateOf(UnbuiltShip), ShipItemUI::Unbuilt);
    EXPECT_EQ(stateOf(BeyondShip), ShipItemUI::Locked);

    rig.ChooseInShipsScene(BuiltShip);
    const Ref<Node> row = rig.WaitFor(fmt::format("ShipsScenePanel/Ship{}", BuiltShip));
    EXPECT_EQ(row->Find<Image>("ShipIcon")->GetColor(), Color::White);
    EXPECT_EQ(row->Find<Image>("StateIcon")->GetSprite(), ShipsSceneMgr::Ins->StateUpSpr) << "a module is ready";
    EXPECT_FALSE(rig.IsShown("Info/LockIcon"));
    EXPECT_FALSE(rig.IsShown("StateLockedPanel"));
    EXPECT_TRUE(rig.IsShown("StateUpgradePanel"));
    EXPECT_TRUE(rig.CanReach("ShipsScenePanel/ShopBtn")) << "the daily parts open at the arena he reached";
    // Attr4 is the horns, as the flag awaited below shows. The ship's level 2 matters here,
    // because this scene prices its steps by level.
    ASSERT_TRUE(rig.CanReach("Attr4/Btn"));
    rig.Shoot("fleet/fallen_ships_scene");
    rig.Tap("Attr4/Btn");
    rig.RunUntil([&] { return rig.StoredShip(BuiltShip).hornsactive(); });
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("Attr4/DisabledBtn/CompletedIcon"));

    rig.ChooseInShipsScene(UnbuiltShip);
    EXPECT_TRUE(rig.IsShown("StateBuildPanel"));
    // Choosing the ship in the scene is enough to mark it as looked at; its details panel is not
    // opened here.
    EXPECT_TRUE(GameData::LoadLooked(GameData::LookedShip, UnbuiltShip)) << "seen once chosen";
    // The same lock icon and panel that had to be hidden for the built ship must show for this
    // one, which also proves that those paths name real nodes.
    rig.ChooseInShipsScene(BeyondShip);
    EXPECT_TRUE(rig.IsShown("Info/LockIcon"));
    EXPECT_TRUE(rig.IsShown("StateLockedPanel"));
}

TEST(FallenTrophies, HisCaptainsOfTheArenaStayInTheirExchange) {
    FleetRig rig;
    rig.StandInMenu(FellBelowTheArena);
    ASSERT_NO_FATAL_FAILURE(ExpectTheFall());
    rig.OpenCaptains();
    // The cast hands fmt a plain int instead of an enumerator. As with the ships, the exchange is
    // entered from a captain at the top level who has parts to sell.
    rig.Tap(rig.ScrollTo(fmt::format("CaptainsPanel/Captain{}", static_cast<int>(FleetRig::TopCaptain))));
    rig.Tap("CaptainsPanel/ExchangeBtn");
    rig.WaitFor("ExchangeCaptainPartsDialog");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ExchangeCaptainPartsDialog/Tips"));
    const std::string item = fmt::format("ExchangeCaptainPartsDialog/Item{}", HiredCaptain);
    // Fatal, since the scroll and the tap below need the item to be there.
    ASSERT_TRUE(rig.IsShown(item)) << "a captain of the arena he reached";
    rig.Tap(rig.ScrollTo(item + "/Part0"));
    rig.WaitFor("ExchangePartsDetailDialog/Count");
    rig.Tap("ExchangePartsDetailDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("ExchangePartsDetailDialog"); });
    rig.Photograph("fallen_captain_exchange");
}
