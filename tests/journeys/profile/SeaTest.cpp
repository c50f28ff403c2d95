/*
 * Plays through the sea behind the main menu, with its idle fights, treasure and sea monster, and
 * then through the showroom and the globe. The sea's tests set the hour, let the fights run by
 * themselves and wait for a visible result, while the other two drag on the screen and measure how
 * far the camera or the globe has turned.
 */
#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/Pointer.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/sea/Menu1AI.h"
#include "ui/menu/sea/Menu1Mgr.h"
#include "ui/menu/sea/Menu1Octopus.h"

#include <gtest/gtest.h>

namespace {

// Goes to that hour of the next local day, so that the clock never runs backwards. At 15:00, hour
// 12 means 36 hours after today's midnight, which is 21 hours or 75600 seconds ahead.
void MoveToHour(GameRig& rig, int hour) {
    const DateTime then = DateTime::Now().StartOfLocalDay() + Duration::FromHours(24 + hour);
    rig.MoveDate((then - DateTime::Now()).TotalSeconds());
}

// Ship 3 has a single gun.
TEST(IdleSea, EvenOneGunSinksAnEnemyAndTheLootRaisesTreasureThatCanBeTapped) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_nowship(3); });
    MoveToHour(rig, 12);
    rig.RunUntil([] { return !Menu1Mgr::Ins->Enemys.empty(); }, 30);
    rig.RunFor(8);
    rig.Shoot("sea/fight");
    rig.RunUntil([] { return Menu1Mgr::Ins->ShipPos3->FindDeep("Full")->Active(); }, 120);
    rig.Shoot("sea/treasure");

    // An open dialog could take the touch that is meant for the sea.
    MenuMgr::Ins->ClearDialog();
    rig.Step(2);
    const Vec3 transport = Camera::Main()->WorldToScreen(Menu1Mgr::Ins->ShipPos3->Position() + Axis::Up * 3.0f);
    bool asked = false;
    // The tap is recognised by the reward that it loads. The |= keeps the answer once it is true,
    // whatever is loaded afterwards.
    Resources::BeforeLoad.Join(Menu1Mgr::Ins, [&](std::string_view path) { asked |= Contains(path, "OnHookReward"); });
    Finger(rig, transport).Lift();
    rig.RunUntil([&] { return asked; });
    // Moving the limit to the present empties the store, and the treasure has to sink again.
    GameData::MyPlayerInfo->limitHookTime = DateTime::Now();
    rig.RunUntil([] { return !Menu1Mgr::Ins->ShipPos3->FindDeep("Full")->Active(); });

    const Ref<Node> shadow = Menu1Mgr::Ins->Mais.at(0)->GetNode()->FindDeep("shadow");
    EXPECT_FALSE(shadow->Active()) << "the mirroring water shows the ship's reflection in its place";
    Quality::SetLevel(Quality::Normal);
    rig.Step(1);
    EXPECT_TRUE(shadow->Active());
}

TEST(IdleSea, ASeaMonsterIsSunkAndItsRewardFliesToTheBar) {
    GameRig rig;
    rig.EnterMenu();
    MoveToHour(rig, 22);
    const int gems = GameData::MyPlayerInfo->gem;
    // The stored account says that the monster is out before the client hears the announcement.
    rig.EditAccount([](Server::Account& account) { account.set_sea_monster_out(true); });
    rig.TheServer().Lobby().Announce(Msg::SeaMonster());
    rig.RunUntil([] { return !Scenes::FindAll<Menu1Octopus>().empty(); }, 120);
    rig.RunFor(14);
    rig.Shoot("sea/monster_at_night");
    const std::string paid = std::to_string(gems + CfgMgr::Settings<Config::octopus>()->award_gem());
    rig.RunUntil([&] { return MenuMgr::Ins->GemText->GetText() == paid; }, 180);
}

TEST(Showroom, ADragTurnsTheCameraAndTheBackKeyRestoresTheMenu) {
    GameRig rig;
    rig.EnterMenu();
    MenuMgr::Ins->ShowShare();
    rig.RunFor(0.5f);
    rig.Shoot("sea/showroom");
    EXPECT_FALSE(Menu1Mgr::Ins->Enabled());
    const float yaw = MenuMgr::Ins->Cam->GetNode()->Yaw();
    rig.Drag(MenuMgr::Ins->RotateShipPanel, {300, 300});
    rig.RunFor(3);
    EXPECT_GT(std::abs(AngleDelta(yaw, MenuMgr::Ins->Cam->GetNode()->Yaw())), 15);
    // The drag also runs 300 downwards or upwards, yet only the yaw may follow it; the pitch stays
    // at 10.
    EXPECT_NEAR(MenuMgr::Ins->Cam->GetNode()->Euler().x, 10, 0.01f);
    rig.PressBack();
    rig.Step(2);
    EXPECT_TRUE(Menu1Mgr::Ins->Enabled());
    EXPECT_TRUE(MenuMgr::Ins->MainPanel->Active());
}

TEST(Globe, AMarkerFliesInAndTheButtonFliesOut) {
    // The globe needs neither a login nor a menu, so the plain Rig is enough.
    Rig rig;
    Scenes::Load("globe");
    rig.Step(2);
    rig.Shoot("sea/globe");
    rig.Drag("Surface", {200, 0});
    EXPECT_GT(AngleBetween(Scenes::Find("Earth")->Rotation(), FromYaw(0)), 5);
    Scenes::Find("Marker")->Get<PressListener>()->OnPress({});
    rig.Tap("Surface/Btn");
    rig.WaitFor("LeftBtn");
    EXPECT_EQ(Camera::Main()->GetNode()->Position(), Vec3(0, 0, -130));
}

} // namespace
