/*
 * Plays the ship screens of the running game through a FleetRig and compares what they show with
 * the account that the server has stored. The tests stand in the menu, open the ship list and, but
 * for the first, go on to one ship's details, where they tap controls by their path. A tap's
 * effect comes later, so they wait with RunUntil for a stored value, or with WaitFor for a panel,
 * before they judge it. Expected prices and limits mostly come from the config records and the
 * rules, read at run time. The parameterised fixtures further down open the same details in
 * windows of several shapes.
 */
#include "config/CfgMgr.h"
#include "engine/render/Camera.h"
#include "engine/ui/RadarImage.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "rules/ShipGrowth.h"
#include "server/WorldClock.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/fleet/ships/ShipFraming.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/fleet/ships/ShipsViewSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AmountSlider.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Reads the stored account and not the label in the top bar, so a test can hold the one against
// the other.
int Gold(FleetRig& rig) {
    return rig.StoredAccount().player().gold();
}

/// Whether the shown ship, as its camera draws it, stands between the shown tab's two side panels, reaching at most a
/// few pixels under either.
testing::AssertionResult ShipStandsBetween(FleetRig& rig, const std::string& left, const std::string& right) {
    // Slack for each side: with a left panel ending at 300 the ship may begin at 296, but not at
    // 295.
    constexpr float Overlap = 4;
    const Ref<Node> stage = MenuMgr::Ins->ShipsDetailCamPanel;
    const Ref<Camera> camera = stage->GetBelow<Camera>();
    // Starts inside out, so that the first point drawn sets both corners. Without any point it
    // stays that way, which the empty check below turns into a failure of its own.
    Bounds ship{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Projects the mesh points through the stage's own camera, so the extent is that of the ship
    // as drawn and can be compared with the panels on the screen.
    for (const Vec3& point : MeshPoints(ShownMeshes(*stage->Find("ShipPos")))) {
        const Vec2 drawn(camera->WorldToScreen(point));
        ship = {glm::min(ship.Min, drawn), glm::max(ship.Max, drawn)};
    }
    if (ship.IsEmpty()) {
        return testing::AssertionFailure() << "no ship is shown";
    }
    const Bounds leftPanel = OnScreen(rig.WaitFor("ShipsDetailPanel/" + left));
    const Bounds rightPanel = OnScreen(rig.WaitFor("ShipsDetailPanel/" + right));
    // Only the horizontal span counts; a ship that stands too high or too low still passes.
    if (ship.Min.x < leftPanel.Max.x - Overlap || ship.Max.x > rightPanel.Min.x + Overlap) {
        return testing::AssertionFailure()
               << "the ship spans x " << ship.Min.x << " to " << ship.Max.x << ", between " << left << " ending at "
               << leftPanel.Max.x << " and " << right << " starting at " << rightPanel.Min.x;
    }
    return testing::AssertionSuccess();
}

} // namespace

// Walks the sorted list and then looks at single entries by their place in it.
TEST(Ships, TheListShowsEveryShipInArenaOrderWithItsBadge) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    const auto& ships = ShipsViewSceneMgr::Ins->Ships;
    // A wrong count ends the test here, because the entries looked up below go as far as Ship15.
    ASSERT_EQ(ships.size(), 15U);
    for (size_t index = 1; index < ships.size(); ++index) {
        const auto before = CfgMgr::GetRecordById<Config::ships>(ships[index - 1]->CfgId);
        const auto after = CfgMgr::GetRecordById<Config::ships>(ships[index]->CfgId);
        // Pairs compare the arena first and the quality only on a tie: (2, 3) before (3, 1) is in
        // order, (2, 3) before (2, 1) is not. Equal neighbours pass.
        EXPECT_LE(std::pair(before->unlock_arena(), before->quality()),
                  std::pair(after->unlock_arena(), after->quality()));
    }
    EXPECT_FALSE(rig.IsShown("Ship1/StateIcon")) << "the top grade has nothing left to do";
    EXPECT_TRUE(rig.IsShown("Ship2/StateIcon"));
    // The order by arena puts the ships that open last at the end, so the last entry carries the
    // lock and an early one does not.
    EXPECT_TRUE(rig.IsShown("Ship15/Unlock"));
    EXPECT_FALSE(rig.IsShown("Ship4/Unlock"));
    rig.Photograph("list");
}

TEST(Ships, ALockedShipNamesTheWatersWhereItOpensAndTakesNoPackages) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    const auto& ships = ShipsViewSceneMgr::Ins->Ships;
    // Picks the ship by its arena and not by a fixed id. As the list runs by arena, the first
    // match opens at the nearest arena still closed, and that is the one the text below names.
    const auto locked = std::ranges::find_if(ships, [](const auto& ship) {
        return CfgMgr::GetRecordById<Config::ships>(ship->CfgId)->unlock_arena() > GameData::MyArenaLv();
    });
    // Has to stop the test, since the end iterator must not be dereferenced on the next line.
    ASSERT_NE(locked, ships.end());
    rig.OpenShip((*locked)->CfgId);
    EXPECT_EQ(rig.TextOf("ShipsDetailPanel/UnlockText"), "到达黄金海域后解锁");
    EXPECT_FALSE(rig.IsShown("ShipsDetailPanel/BuildBtn"));
    EXPECT_FALSE(rig.WaitFor("ShipsDetailPanel/Package1")->Get<Button>()->Interactable())
        << "a locked ship takes no experience";
    rig.Photograph("locked");
}

TEST(Ships, TheChartBesideTheAttributesDrawsTheShipsFiveStrengths) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    // The same button works both ways: this tap puts the chart in place of the attributes, and the
    // second one below brings them back.
    rig.Tap("ShipsDetailPanel/CompareBtn");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ShipsDetailPanel/AttrsPanel"));
    const auto chart = rig.WaitFor("ShipsDetailPanel/CompareImage")->Get<RadarImage>();
    ASSERT_EQ(chart->Distances.size(), 5U);
    // The corners are shares of the chart's full reach, so 1.0 is still allowed, while a corner at
    // 0.1 or less would count as not drawn.
    for (const float corner : chart->Distances) {
        EXPECT_GT(corner, 0.1f);
        EXPECT_LE(corner, 1.0f);
    }
    rig.Photograph("compare");
    rig.Tap("ShipsDetailPanel/CompareBtn");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel/AttrsPanel"));
}

// Takes three ships of the fleet through one step each, moving between them with the arrows of the
// details instead of going back to the list.
TEST(Ships, ABuildModulesAndAGradeUpRaiseTheShipAndCostTheirGold) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::Buildable);
    rig.Photograph("build");
    // Taken before the tap, as the price can only be checked as a difference.
    const int gold = Gold(rig);
    rig.Tap("ShipsDetailPanel/BuildBtn");
    // The server has to have stored the build before the gold is read, or the old amount would be
    // compared.
    rig.RunUntil([&] { return rig.StoredShip(FleetRig::Buildable).builded(); });
    const int price = Rules::BuildPrice(CfgMgr::All(), FleetRig::Buildable, 0);
    EXPECT_EQ(Gold(rig), gold - price);
    // Gives the label in the top bar time to arrive at the new amount, which the stored account
    // holds already.
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("Top/GoldText"), std::to_string(gold - price));
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel/Upgrade1"));

    rig.Tap("ShipsDetailPanel/PrevShip");
    // Waits until the first tap has really left the built ship, so that the loop starts from a
    // settled one.
    rig.RunUntil([] { return ShipsDetailSceneMgr::Ins->CurShipId != FleetRig::Buildable; });
    // Goes back one ship at a time and looks again after each tap. Modules has to lie in the
    // direction of PrevShip for the loop to end.
    while (ShipsDetailSceneMgr::Ins->CurShipId != FleetRig::Modules) {
        rig.Tap("ShipsDetailPanel/PrevShip");
        rig.Step(2);
    }
    rig.Photograph("modules");
    rig.Tap("ShipsDetailPanel/Upgrade3");
    // Upgrade3 is the torpedo module, so its stored flag tells when the purchase is through.
    rig.RunUntil([&] { return rig.StoredShip(FleetRig::Modules).torpedoactive(); });
    rig.RunFor(1);
    // A module that is active cannot be bought a second time.
    EXPECT_FALSE(rig.CanReach("ShipsDetailPanel/Upgrade3"));

    while (ShipsDetailSceneMgr::Ins->CurShipId != FleetRig::GradeUpReady) {
        rig.Tap("ShipsDetailPanel/NextShip");
        rig.Step(2);
    }
    rig.Photograph("grade_up");
    rig.Tap("ShipsDetailPanel/GradeUpBtn");
    rig.WaitFor("ShipLvUpPanel");
    // The grade is already stored when the dialog comes up, so nothing has to be waited for. At
    // the new grade the armour module is inactive.
    EXPECT_EQ(rig.StoredShip(FleetRig::GradeUpReady).grade(), 3);
    EXPECT_FALSE(rig.StoredShip(FleetRig::GradeUpReady).armoractive());
    rig.RunFor(1.3f); // after the last count and its pulse, before the fade
    rig.Shoot("fleet/grade_up_dialog");
    // The dialog closes by itself: no tap is sent, and the end of the animation is the sign that
    // it has gone.
    rig.RunUntil([] { return !ShipsDetailSceneMgr::Ins->IsAnimation; });
    EXPECT_FALSE(rig.IsShown("ShipLvUpPanel"));
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel/Upgrade1"));

    rig.Tap("Top/BackBtn");
    rig.WaitFor("ShipsViewPanel");
    // CanReach asks for more than being shown: nothing left over from the dialog may cover the
    // list.
    EXPECT_TRUE(rig.CanReach("ShipsViewPanel/Ship4"));
}

// Feeds one small package, then one that carries the ship to its cap, and checks where the level
// and the experience stop.
TEST(Ships, PackagesFeedTheShipUntilItsGradeCapGreysThem) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::AtGradeCap);
    rig.Tap("ShipsDetailPanel/Package1");
    // The counts are stored as one text with a number for each package in order, so the leading 5
    // is what the label of Package1 has to show below.
    rig.RunUntil([&] { return rig.StoredAccount().player().exppackagenums() == "5,3,1"; });
    // The label and the next tap have to wait for the animation of the first package to end.
    rig.RunUntil([] { return !ShipsDetailSceneMgr::Ins->IsAnimation; });
    EXPECT_EQ(rig.TextOf("ShipsDetailPanel/Package1/Num"), "×5");
    rig.Tap("ShipsDetailPanel/Package3");
    rig.WaitFor("ShipLvUpPanel");
    rig.RunUntil([] { return !ShipsDetailSceneMgr::Ins->IsAnimation; });
    EXPECT_FALSE(rig.IsShown("ShipLvUpPanel"));
    const auto& ship = rig.StoredShip(FleetRig::AtGradeCap);
    // The cap belongs to the grade and not to the ship; the ship fed here is measured by that of
    // grade 0.
    const int cap = Rules::LevelCapOfGrade(CfgMgr::All(), 0);
    EXPECT_EQ(ship.lv(), cap);
    // Experience fills up to the amount in the row after the cap and stays there. With a cap of 10
    // it would equal the amount in row 11, and the ship would still be at level 10.
    EXPECT_EQ(ship.exp(), CfgMgr::GetRecordByLv<Config::ships_exp>(cap + 1)->exp());
    // Packages 1 and 2 still have 5 and 3 left, so it is the cap that greys them and not an empty
    // stock.
    for (const char* package : {"Package1", "Package2", "Package3"}) {
        EXPECT_FALSE(rig.WaitFor(std::string("ShipsDetailPanel/") + package)->Get<Button>()->Interactable()) << package;
    }
    rig.Photograph("packages_capped");
}

TEST(Ships, ATopGradeShipSellsItsPartsAndTheTokensCountUp) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::TopGrade);
    rig.Photograph("top_grade");
    rig.Tap("ShipsDetailPanel/SellBtn");
    rig.WaitFor("SellShipPartsDialog");
    rig.RunFor(0.5f);
    rig.Shoot("fleet/sell_ship_parts");
    rig.Tap("SellShipPartsDialog/SellBtn");
    rig.WaitFor("GetPartsTokenDialog");
    // What a part sells for depends on the ship's quality, so the rate is looked up by that.
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(CfgMgr::GetRecordById<Config::ships>(1)->quality());
    // All 47 spare parts go in one sale: at a rate of 2 they would bring 94 tokens.
    const int gain = (30 + 12 + 5) * cost->sell_get();
    // The total can equal the gain only because the account starts without any tokens.
    EXPECT_EQ(rig.StoredAccount().player().shippartstoken(), gain);
    // The dialog counts its number up, so the text is read after the count has had a second to
    // finish.
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("GetPartsTokenDialog/NumText"), fmt::format("×{}", gain));
    rig.Tap("GetPartsTokenDialog/OkBtn");
    rig.RunUntil([&] { return !rig.IsShown("GetPartsTokenDialog"); });
    // The sale leaves no parts behind, and with nothing to sell the button goes dead.
    EXPECT_FALSE(rig.WaitFor("ShipsDetailPanel/SellBtn")->Get<Button>()->Interactable());
}

TEST(Ships, PartsBoughtWithTokensStopAtTheTokensAndAtTheNeed) {
    FleetRig rig;
    // The fleet is given first and the tokens set afterwards, so that 95 stands whatever GiveFleet
    // writes.
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        account.mutable_player()->set_shippartstoken(95);
    });
    rig.OpenShips();
    rig.OpenShip(FleetRig::TopGrade);
    rig.Tap("ShipsDetailPanel/ExchangeBtn");
    rig.WaitFor("ExchangeShipPartsDialog");
    rig.RunFor(0.5f);
    rig.Shoot("fleet/exchange_ship_parts");
    // The row's name carries the ship's number, and the cast hands fmt a plain integer to print.
    const std::string row = fmt::format("ExchangeShipPartsDialog/Item{}/", static_cast<int>(FleetRig::Modules));
    // The row may lie outside the visible part of the list, so it is scrolled into view before the
    // tap.
    rig.Tap(rig.ScrollTo(row + "Part1"));
    const Ref<AmountSlider> count = rig.WaitFor("ExchangePartsDetailDialog/Count")->Get<AmountSlider>();
    const int price = CfgMgr::GetRecordByQuality<Config::ship_cost>(1)->need_token();
    // Presses on past the limit to show that the slider stops by itself. Twenty presses have to be
    // enough to get there.
    for (int more = 0; more < 20; ++more) {
        count->More();
    }
    // The lower of two limits wins. At a price of 10 the tokens pay for 95 / 10 = 9 parts; if the
    // ship needs only 6 more, the slider stops at 6.
    EXPECT_EQ(count->Value(), std::min(95 / price, Rules::PartsRemaining(CfgMgr::All(), FleetRig::Modules, 1, true)));
    rig.RunFor(0.3f);
    rig.Shoot("fleet/exchange_amount");
    // Both amounts are read before the exchange, since the checks after it are built from them.
    const int bought = count->Value();
    const int held = rig.StoredShip(FleetRig::Modules).armorpices();
    rig.Tap("ExchangePartsDetailDialog/ExchangeBtn");
    rig.RunUntil([&] { return rig.StoredShip(FleetRig::Modules).armorpices() == held + bought; });
    // Only whole parts are paid for: 9 parts at 10 would leave 5 of the 95 tokens.
    EXPECT_EQ(rig.StoredAccount().player().shippartstoken(), 95 - bought * price);
}

TEST(Ships, TheChosenTabCannotBePressedAgainAndItsCaptionIsLitWhileTheOthersStayPlain) {
    const std::array<std::string, 3> tabs{"AttrsTab", "SkinsTab", "CoatingsTab"};
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    // The details open on the attributes, and a chosen tab takes no press, so that tab can only be
    // tapped after another one and comes last.
    for (const int chosen : {1, 2, 0}) {
        rig.Tap("ShipsDetailPanel/" + tabs.at(chosen));
        rig.RunFor(0.6f);
        for (int index = 0; index < std::ssize(tabs); ++index) {
            const Ref<Node> tab = rig.WaitFor("ShipsDetailPanel/" + tabs.at(index));
            const bool isChosen = index == chosen;
            // Holds for all three tabs after each tap: the chosen one refuses a press and the
            // other two accept it.
            EXPECT_EQ(tab->Get<Toggle>()->Interactable(), !isChosen) << tabs.at(index);
            // White is the plain colour, so the chosen caption has to differ from it and the
            // others have to match it.
            EXPECT_EQ(tab->Find<Text>("Text")->GetColor() == Color::White, !isChosen) << tabs.at(index);
            EXPECT_FALSE(tab->Get<Rect>()->Greyed) << "the chosen tab is lit, not greyed";
        }
        // In the same order as the tabs, so that one index picks a tab and the two panels beside
        // the ship.
        const std::array<std::pair<const char*, const char*>, 3> panels{
            {{"AttrLeft", "AttrRight"}, {"SkinList", "SkinDetail"}, {"CoatingList", "CoatingDetail"}}};
        EXPECT_TRUE(ShipStandsBetween(rig, panels.at(chosen).first, panels.at(chosen).second));
        if (chosen == 1) {
            rig.Photograph("detail_skins_tab");
        }
    }
}

// Buys the same coating twice for one ship and then moves the time past both terms.
TEST(Ships, ACoatingIsBoughtExtendedAfterAQuestionAndWearsOffOnTheMovedClock) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    rig.Tap("ShipsDetailPanel/CoatingsTab");
    rig.WaitFor("ShipsDetailPanel/Coating1");
    rig.RunFor(0.3f);
    const auto coating = CfgMgr::GetRecordById<Config::coating>(1);
    // Both waits below count from this amount. With 100 gems and a price of 30 they wait for 70
    // and then for 40.
    const int gems = rig.StoredAccount().player().gem();
    rig.Tap("ShipsDetailPanel/UseBtn");
    rig.RunUntil([&] { return rig.StoredAccount().player().gem() == gems - coating->price(); });
    rig.RunFor(0.5f);
    EXPECT_TRUE(ShipStandsBetween(rig, "CoatingList", "CoatingDetail"));
    rig.Shoot("fleet/coating");
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel/ContinueText"));

    // The first purchase went through without a question; with a coating already on, the same
    // button asks, and Btn1 agrees.
    rig.Tap("ShipsDetailPanel/UseBtn");
    rig.WaitFor("PromptDialog");
    rig.Tap("PromptDialog/Btn1");
    rig.RunUntil([&] { return rig.StoredAccount().player().gem() == gems - 2 * coating->price(); });
    // The second term is added to the first and does not replace it: a duration of 3600 ends 7200
    // seconds from now. The tolerance of 2 covers the time that passes between the purchases and
    // this check.
    EXPECT_NEAR(rig.StoredAccount().coating_ends().at(FleetRig::Modules) - Server::WorldClock::Now(),
                2 * coating->dur(), 2);

    // The server's clock and the game's date are moved by the same amount, one second past both
    // terms. Moving only one would leave the two at odds over whether the coating still lasts.
    rig.TheServer().Options().TimeOffsetSeconds += 2 * coating->dur() + 1;
    rig.MoveDate(2 * coating->dur() + 1);
    rig.Step(2);
    // Once worn off, the entry shows the full term on offer again, in whole hours: 7200 seconds
    // read as 2.
    EXPECT_EQ(rig.TextOf("ShipsDetailPanel/Coating1/TimeText"), fmt::format("持续{}小时", coating->dur() / 3600));
}

// Gets one skin for skin tokens and one for the other currency, and puts each on in its own place
// on the ship.
TEST(Ships, ASkinIsExchangedAnotherBoughtAndBothAreWorn) {
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        account.mutable_player()->set_rmbtoken(200);
        account.mutable_player()->set_skintoken(50);
    });
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    rig.Tap("ShipsDetailPanel/SkinsTab");
    rig.Tap(rig.ScrollTo("ShipsDetailPanel/Skin4"));
    rig.Tap("ShipsDetailPanel/SkinExchangeBtn");
    // Of the 50 tokens the exchange takes 40.
    rig.RunUntil([&] { return rig.StoredAccount().player().skintoken() == 10; });
    rig.Tap("ShipsDetailPanel/SkinMainBtn");
    // Owning a skin does not put it on. That takes the tap on SkinMainBtn, and the stored ship
    // shows when it is done.
    rig.RunUntil([&] { return rig.StoredShip(FleetRig::Modules).armorskin() == 4; });
    rig.RunFor(0.5f);
    EXPECT_TRUE(ShipStandsBetween(rig, "SkinList", "SkinDetail"));
    rig.Shoot("fleet/skins");

    // Skin 75 is of another type than skin 4, so the list has to be switched before it can be
    // found there.
    rig.Tap("ShipsDetailPanel/SkinType4");
    rig.Tap(rig.ScrollTo("ShipsDetailPanel/Skin75"));
    rig.Tap("ShipsDetailPanel/SkinBuyBtn");
    rig.WaitFor("PromptDialog");
    rig.Tap("PromptDialog/Btn1");
    // A purchase takes 180 of the 200, and only after the question has been answered.
    rig.RunUntil([&] { return rig.StoredAccount().player().rmbtoken() == 20; });
    rig.Tap("ShipsDetailPanel/SkinMainBtn");
    rig.RunUntil([&] { return rig.StoredShip(FleetRig::Modules).hornsskin() == 75; });
    // Checks the game's own copy of the ship, not the server's: one place for each type, with 0
    // where nothing is worn. The second skin has not pushed out the first.
    EXPECT_EQ(GameData::AllShips.at(FleetRig::Modules)->Skins, (std::array{4, 0, 0, 75}));
}

TEST(Ships, ASkinThatTheServerHoldsOwnedAlreadyIsOfferedForUseWithoutARefusal) {
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        account.mutable_player()->set_rmbtoken(200);
    });
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    rig.Tap("ShipsDetailPanel/SkinsTab");
    rig.RunFor(0.5f);
    rig.Tap("ShipsDetailPanel/SkinType4");
    rig.Tap(rig.ScrollTo("ShipsDetailPanel/Skin75"));
    // Bought by an earlier tap whose answer never arrived.
    rig.TheServer().Players().Edit(GameData::MyPlayerInfo->id, [](Server::Account& account) {
        // The account may have no entry for this skin yet, so one is added before it is marked as
        // owned.
        auto* skin = Server::FindById(*account.mutable_skins(), 75);
        if (skin == nullptr) {
            skin = account.add_skins();
            skin->set_cfgid(75);
        }
        skin->set_own(true);
    });
    // The edit went straight into the stored account, so the open panel still offers the skin for
    // sale.
    rig.Tap("ShipsDetailPanel/SkinBuyBtn");
    rig.WaitFor("PromptDialog");
    rig.Tap("PromptDialog/Btn1");
    // A fixed wait, because no stored value is going to change that could be waited for.
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("ShipsDetailPanel/SkinBuyBtn"));
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel/SkinMainBtn"));
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), 200) << "nothing was paid twice";
}

TEST(Ships, ARefusedExchangeShowsTheSkinTokensThatTheServerHolds) {
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        // Enough for skin 4 when the panel opens, which keeps the exchange button alive until the
        // server refuses.
        account.mutable_player()->set_skintoken(50);
    });
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    rig.Tap("ShipsDetailPanel/SkinsTab");
    rig.Tap(rig.ScrollTo("ShipsDetailPanel/Skin4"));
    // Spent elsewhere since the panel opened.
    rig.TheServer().Players().Edit(GameData::MyPlayerInfo->id,
                                   [](Server::Account& account) { account.mutable_player()->set_skintoken(3); });
    rig.Tap("ShipsDetailPanel/SkinExchangeBtn");
    // The refusal is shown as a passing tip, so the manager's coming into being is the sign that
    // the answer has arrived. The cast makes a plain bool of the reference.
    rig.RunUntil([] { return static_cast<bool>(TextTipsMgr::Ins); });
    EXPECT_EQ(TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText(), "ErrTokenNotEnough");
    // The panel was opened with 50, so a 3 here can only have come from the server after the
    // refusal.
    EXPECT_EQ(rig.TextOf("ShipsDetailPanel/SkinDetail/SkinToken"), "3");
    // With the true count known, the exchange is no longer offered.
    EXPECT_FALSE(rig.WaitFor("ShipsDetailPanel/SkinExchangeBtn")->Get<Button>()->Interactable());
    rig.RunFor(0.3f);
    rig.Shoot("fleet/skin_exchange_refused");
}

/// A ship's details on show, reached from the menu, in a window of the shape.
class ShipDetailAtAspect : public testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        rig.StandInMenu();
        rig.OpenShips();
        rig.OpenShip(FleetRig::Modules);
    }

    // Built with the window's size before SetUp runs; the parameter is already set when a fixture
    // is constructed.
    FleetRig rig{{.Size = GetParam().Size}};
};

// Shapes are handed out by suite name, so each fixture derived from ShipDetailAtAspect can run
// over a set of its own.
class ShipsAtAspect : public ShipDetailAtAspect {};

TEST_P(ShipsAtAspect, TheDetailsAndTheCrewFitTheScreen) {
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ShipsDetailPanel/AttrPage"));
    // Names the controls near the edges of the details, the first to be cut off or covered in an
    // unusual window.
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ShipsDetailPanel/AttrsTab", "ShipsDetailPanel/SkinsTab",
                                            "ShipsDetailPanel/CoatingsTab", "ShipsDetailPanel/Upgrade3",
                                            "ShipsDetailPanel/Package3", "ShipsDetailPanel/CompareBtn",
                                            "ShipsDetailPanel/PrevShip", "ShipsDetailPanel/NextShip", "Top/BackBtn"}));
    EXPECT_TRUE(ShipStandsBetween(rig, "AttrLeft", "AttrRight"));
    rig.Photograph(fmt::format("details_{}", GetParam().Name));
    // Two steps back: from the details to the list, and from there to the menu, where the crew
    // button stands.
    rig.Tap("Top/BackBtn");
    rig.Tap("Top/BackBtn");
    rig.Tap("MainPanel/CrewBtn");
    rig.WaitFor("CrewPanel/Card1_1");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "CrewPanel/CardsBg"));
    EXPECT_TRUE(
        ScreenShapes::InReach(rig, {"CrewPanel/Forms", "CrewPanel/Dismiss", "CrewPanel/Recruit", "CrewPanel/Card1_1",
                                    "CrewPanel/Card3_1", "CrewPanel/FormBtn", "CrewPanel/RenameBtn"}));
    rig.Photograph(fmt::format("crew_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, ShipsAtAspect, ScreenShapes::Odd, ScreenShapes::NameOf);

class BondAtAspect : public ShipDetailAtAspect {};

TEST_P(BondAtAspect, TheBondBadgeOpensItsLevelsWithTheirValuesInsideTheScreen) {
    rig.Tap("ShipsDetailPanel/Bond");
    rig.WaitFor("YokeSkillDetailPanel/Level");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "YokeSkillDetailPanel"));
    // A value that was not put in would leave its opening mark in the text.
    EXPECT_EQ(rig.TextOf("YokeSkillDetailPanel/Des").find("#{"), std::string::npos) << "every value is filled in";
    rig.Photograph(fmt::format("bond_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, BondAtAspect, ScreenShapes::Every, ScreenShapes::NameOf);

class AttrsDetailAtAspect : public ShipDetailAtAspect {};

// The attributes' details fill a dialog nearly as tall as the screen, whose title still stands below the bar.
TEST_P(AttrsDetailAtAspect, TheAttributesDetailsStandBelowTheTopBar) {
    rig.Tap("ShipsDetailPanel/AttrDetailBtn");
    rig.WaitFor("ShipAttrsDetailPanel/Title");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::DialogFits(rig, "ShipAttrsDetailPanel"));
    rig.Photograph(fmt::format("attrs_detail_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, AttrsDetailAtAspect, ScreenShapes::Every, ScreenShapes::NameOf);

// Leaves the details while the grade-up dialog is still playing, and checks that neither the
// dialog nor the loading overlay outlives them.
TEST(Ships, TheBackKeyDuringTheGradeUpDialogLeavesNoOverlay) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::GradeUpReady);
    rig.Tap("ShipsDetailPanel/GradeUpBtn");
    rig.WaitFor("ShipLvUpPanel");
    rig.PressBack();
    // Gives the dialog and the change of panel time to run out, so that whatever is still there
    // afterwards is there to stay.
    rig.RunFor(2);
    EXPECT_FALSE(rig.IsShown("ShipLvUpPanel"));
    EXPECT_FALSE(LoadingUI::Find()->IsShown());
    EXPECT_TRUE(rig.CanReach("ShipsViewPanel/Ship3"));
    // Going back cuts short only the show: the grade was stored before the dialog appeared.
    EXPECT_EQ(rig.StoredShip(FleetRig::GradeUpReady).grade(), 3);
}
