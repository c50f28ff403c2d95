/*
 * Checks that screens lying behind a shop or an offer show the new part counts, and that the ships
 * scene leads to the right place to buy. Daily parts are bought through the server, with
 * RefreshShop awaited beforehand and the purchase seen in the stored account. The two redraw tests
 * instead write to GameData directly, so that the badge can change only if the screen redraws when
 * the shop is left.
 */
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/fleet/ships/ShipsViewSceneMgr.h"
#include "ui/fleet/shipyard/ShipsSceneMgr.h"

#include <gtest/gtest.h>

namespace {

void WithGems(Server::Account& account) {
    // GiveFleet does not touch the gems, so they are set here to keep the purchase from hanging on
    // what a fresh account holds.
    FleetRig::GiveFleet(account);
    account.mutable_player()->set_gem(5000);
}

/// What the state panel of the ship details shows as the ram's parts.
bool ShowsRamParts(FleetRig& rig, int count) {
    // Several labels share this name, so all are scanned and hidden ones skipped. The count must
    // open the text: 2 matches "2/10" but not "12/10". The seed keeps the ram's 2 apart from the
    // 0, 0 and 8 of the other modules.
    for (const auto& num : rig.FindAll("ShipsDetailPanel/Num")) {
        const Ref<Text> text = num->Get<Text>();
        if (num->ActiveInScene() && text->PlainText().find(fmt::format("{}/", count)) == 0) {
            return true;
        }
    }
    return false;
}

/// Opens the shop over the screen in view, and leaves it again.
void OpenAndLeaveTheShop(FleetRig& rig) {
    // Goes through the menu manager instead of a button, so it works over whichever screen is in
    // view. It returns once the shop is gone, when the callers look at the redrawn screen.
    MenuMgr::Ins->ChangeToShop(0);
    rig.WaitFor("ShopPanel");
    rig.RunFor(0.5f);
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("ShopPanel"); });
}

} // namespace

TEST(FleetShop, TheDetailsOfferTheDayPartsAndShowWhatWasBought) {
    FleetRig rig;
    rig.StandInMenu(WithGems);
    rig.Await(MainClient::Ins->RefreshShop());
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    const int ram = rig.StoredShip(FleetRig::Modules).hornspices();
    ASSERT_TRUE(ShowsRamParts(rig, ram));
    rig.Tap("ShipsDetailPanel/ShopBtn");
    rig.WaitFor("DailyPartsDialog/Pack4/Btn");
    rig.RunFor(0.5f);
    rig.Tap("DailyPartsDialog/Pack4/Btn");
    // Waits for any rise, so the test does not depend on how many parts the pack holds.
    rig.RunUntil([&] { return rig.StoredShip(FleetRig::Modules).hornspices() > ram; });
    rig.Step(2);
    EXPECT_TRUE(ShowsRamParts(rig, rig.StoredShip(FleetRig::Modules).hornspices())) << "the panel behind the dialog";
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("DailyPartsDialog"); });
    rig.Photograph("details_after_daily_parts");
}

TEST(FleetShop, LeavingTheShopRedrawsTheShipList) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    // The image is kept across the visit, so the list must redraw this very badge.
    const Ref<Image> badge = rig.WaitFor("ShipsViewPanel/Ship5/StateIcon")->Get<Image>();
    ASSERT_EQ(badge->GetSprite(), Sprite::Get("fleet/state_short"));
    // As if the shop had sold them.
    auto& ship = *GameData::AllShips.at(FleetRig::PartsShort);
    // Changes the client's data alone and announces nothing. The seed was 1, 0, 1, 0, too few to
    // build.
    ship.ArmorPices = ship.CannonPices = ship.TorpedoPices = ship.RamPices = 100;
    OpenAndLeaveTheShop(rig);
    EXPECT_TRUE(rig.IsShown("ShipsViewPanel"));
    EXPECT_EQ(badge->GetSprite(), Sprite::Get("fleet/state_build"));
}

TEST(FleetShop, LeavingTheShopRedrawsTheCaptains) {
    FleetRig rig;
    rig.StandInMenu();
    MyCaptain& captain = *GameData::AllCaptains.at(FleetRig::Hireable);
    // Empties the 10 seeded parts before the screen opens, so that the mark starts out as the
    // search icon.
    captain.Pices = 0;
    rig.OpenCaptains();
    const Ref<Image> mark = rig.WaitFor("CaptainsPanel/Captain3/StateIcon")->Get<Image>();
    ASSERT_EQ(mark->GetSprite(), Sprite::Get("icons/search"));
    // As if the shop had sold them.
    captain.Pices = 100;
    OpenAndLeaveTheShop(rig);
    EXPECT_TRUE(rig.IsShown("CaptainsPanel"));
    EXPECT_EQ(mark->GetSprite(), Sprite::Get("icons/plus"));
}

TEST(FleetShop, TheShipsSceneLeadsToTheDayPartsAndToTheShopThatSellsAModule) {
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        for (Msg::Ship& ship : *account.mutable_ships()) {
            if (ship.cfgid() == FleetRig::Modules) {
                // Lowered from the seeded 25, as the scene prices by level.
                ship.set_lv(2);
            }
        }
    });
    rig.Await(MainClient::Ins->RefreshShop());
    auto offer = std::make_shared<Msg::ShopPice>();
    offer->set_shipcfgid(FleetRig::Modules);
    offer->set_picetype(Msg::MT_Horns);
    offer->set_leftnum(1);
    // The list now holds this one offer, the ram's, which is why Attr4 shows the shop icon below
    // while Attr3 keeps its arrow.
    GameData::ShopPiceList = {offer};
    MenuMgr::Ins->ChangeToShipsScene();
    rig.Tap(rig.ScrollTo(fmt::format("ShipsScenePanel/Ship{}", static_cast<int>(FleetRig::Modules))));
    rig.RunFor(0.3f);

    rig.Tap("StateUpgradePanel/ShopBtn");
    rig.WaitFor("DailyPartsDialog/Pack1");
    rig.RunFor(0.5f);
    // Sprites are counted from zero: ship 2 has index 1.
    EXPECT_EQ(rig.WaitFor("DailyPartsDialog")->FindDeep("ShipIcon")->Get<Image>()->GetSprite(),
              MenuMgr::Ins->GetShipSpr(FleetRig::Modules - 1));
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("DailyPartsDialog"); });

    EXPECT_TRUE(rig.IsShown("Attr4/DisabledBtn/ShopIcon")) << "the shop sells the ram's parts";
    EXPECT_TRUE(rig.IsShown("Attr3/DisabledBtn/Arrow")) << "nobody sells the sub weapon's";
    rig.Shoot("fleet/ships_scene_shop_offer");
    rig.Tap("Attr4/DisabledBtn");
    rig.WaitFor("ShopPanel");
    EXPECT_TRUE(OpenScreens::Exists(Screens::ShipsScene)) << "beneath the shop";
}
