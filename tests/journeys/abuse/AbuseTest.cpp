#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Control.h"
#include "net/MainClient.h"
#include "server/battle/Room.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

/// Mostly a control that shows, covered or not; otherwise anywhere.
Vec2 DrawPoint(RandomGenerator& chance) {
    std::vector<Ref<Control>> controls = Scenes::FindAll<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) { return !control->IsRunning(); });
    if (controls.empty() || chance.Value() < 0.2f) {
        return Vec2(Window::Size()) * Vec2(chance.Value(), chance.Value());
    }
    return chance.Pick(controls)->GetRect()->ScreenCenter();
}

/// Now and then, the link or the server fails for a moment.
void CauseTrouble(GameRig& rig, RandomGenerator& chance) {
    switch (chance.Range(0, 4)) {
    case 0:
        rig.CutMainLink();
        break;
    case 1:
        rig.CutBattleLink();
        break;
    case 2:
        rig.StallServer();
        rig.RunFor(chance.Range(1, 12));
        rig.StallServer(false);
        break;
    default:
        rig.KillServer();
        rig.RunFor(chance.Range(1, 5));
        rig.StartServer();
        break;
    }
}

/// Whatever this breaks is logged as an error, which fails the test. SKARNELL_TAP_SEED tries another run, and
/// SKARNELL_TAPS a longer one.
void TapAtRandom(GameRig& rig, int touches, bool withTrouble = false) {
    const char* seed = std::getenv("SKARNELL_TAP_SEED");
    RandomGenerator chance(seed != nullptr ? Parse<int>(seed) : 1);
    if (const char* count = std::getenv("SKARNELL_TAPS")) {
        touches = Parse<int>(count);
    }
    for (int touch = 0; touch < touches; ++touch) {
        if (withTrouble && chance.Value() < 0.02f) {
            CauseTrouble(rig, chance);
        }
        Finger finger(rig, DrawPoint(chance));
        if (chance.Value() < 0.2f) {
            finger.MoveBy({chance.Range(-300, 300), chance.Range(-200, 200)}, 3);
        }
        finger.Lift();
        rig.Step(chance.Range(0, 8));
    }
}

TEST(RandomTaps, BreakNothingInTheMenu) {
    GameRig rig;
    rig.EnterMenu();
    TapAtRandom(rig, 400);
}

/// SKARNELL_TAP_MODE tries another mode.
int ModeToTap() {
    const char* mode = std::getenv("SKARNELL_TAP_MODE");
    return mode != nullptr ? Parse<int>(mode) : ModeNumber::Stronghold;
}

TEST(RandomTaps, BreakNothingInABattle) {
    GameRig rig;
    rig.EnterBattle(ModeToTap());
    rig.RunFor(6);
    TapAtRandom(rig, 300);
}

/// A tap may have logged the player out, and the game then waits for him to choose a login. A battle that the server
/// has forgotten waits for him to leave it.
bool CanGoOn(const GameRig& rig) {
    const Ref<LoadingUI> overlay = LoadingUI::Find();
    const bool isLoggedIn = MainClient::Ins->Connected() && GameData::HasChannelLogin;
    const bool hasBattleLink = PVPMgr::Ins && Battle::IsNormal() && !Battle::IsTutorial();
    const bool battleGoesOn = !hasBattleLink || Battle::IsOver() || Battle::IsLinkUp() || rig.IsShown("PromptDialog");
    return ((isLoggedIn && battleGoesOn) || Scenes::Current() == "login2") && !(overlay && overlay->IsShown());
}

void AwaitGoingOn(GameRig& rig) {
    for (float waited = 0; waited < 150 && !CanGoOn(rig); waited += 1) {
        // The platform's own panels wait for an answer, as a login with a new account does for its name.
        if (rig.CanReach("SystemPanel/Cancel")) {
            rig.Tap("SystemPanel/Cancel");
        }
        rig.RunFor(1);
    }
    if (!CanGoOn(rig)) {
        rig.ShootForThisTest("abuse/stuck");
        const Ref<LoadingUI> overlay = LoadingUI::Find();
        FAIL() << "stuck in " << Scenes::Current() << ", connected " << MainClient::Ins->Connected() << ", logged in "
               << GameData::HasChannelLogin << ", overlay " << (overlay && overlay->IsShown()) << ", attempts "
               << MainClient::Ins->ReconnectCout;
    }
}

/// Then, back in the menu, the player has what the server says he has.
void ExpectToGoOn(GameRig& rig) {
    AwaitGoingOn(rig);
    // A battle's rewards are fetched on the way back.
    if (Scenes::Current().starts_with("battle")) {
        // As a player leaves a paused chapter, through its dialog.
        if (rig.CanReach("PvePauseDialog/Continue")) {
            rig.Tap("PvePauseDialog/Continue");
        }
        // The menu would send him back into a battle that still runs.
        Server::Room* room = rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id);
        if (room != nullptr && Battle::IsNormal() && !Battle::IsOver()) {
            room->Finish(Battle::MyTeam());
            rig.RunUntil(Battle::IsOver, 30);
        }
        Scenes::Load("to_menu");
        const auto isBack = [] { return Scenes::Current() == "menu1" || Scenes::Current().starts_with("login"); };
        for (float waited = 0; waited < 150 && !isBack(); waited += 0.1f) {
            rig.RunFor(0.1f);
        }
        if (!isBack()) {
            rig.ShootForThisTest("abuse/stuck_on_the_way_back");
            FAIL() << "stuck in " << Scenes::Current() << " on the way back, time scale " << Time::Scale()
                   << ", connected " << MainClient::Ins->Connected() << ", attempts " << MainClient::Ins->ReconnectCout;
        }
        AwaitGoingOn(rig);
    }
    // The second login scene fetches the player anew.
    if (!Scenes::Current().starts_with("login")) {
        ASSERT_TRUE(GameData::MyPlayerInfo) << Scenes::Current();
        const Msg::Player& stored = rig.StoredAccount().player();
        EXPECT_EQ(GameData::MyPlayerInfo->gold, stored.gold()) << Scenes::Current();
        EXPECT_EQ(GameData::MyPlayerInfo->gem, stored.gem()) << Scenes::Current();
    }
}

TEST(RandomTaps, LeaveTheMenuWhereItCanGoOnThroughTrouble) {
    GameRig rig;
    rig.EnterMenu();
    TapAtRandom(rig, 400, true);
    ExpectToGoOn(rig);
}

TEST(RandomTaps, LeaveABattleWhereItCanGoOnThroughTrouble) {
    GameRig rig;
    rig.EnterBattle(ModeToTap());
    rig.RunFor(6);
    TapAtRandom(rig, 300, true);
    ExpectToGoOn(rig);
}

TEST(Trouble, TheMenuOutlastsARestartOfTheServer) {
    GameRig rig;
    rig.EnterMenu();
    const std::int64_t gold = GameData::MyPlayerInfo->gold;
    rig.KillServer();
    rig.RunFor(2);
    rig.StartServer();
    rig.RunUntil([] { return MainClient::Ins->Connected() && !LoadingUI::Find()->GetNode()->Active(); }, 60);
    rig.RunFor(3);
    EXPECT_EQ(Scenes::Current(), "menu1");
    EXPECT_EQ(GameData::MyPlayerInfo->gold, gold);
    rig.Tap("FightBtn");
    rig.WaitFor("ChooseBattleMode");
}

TEST(Trouble, FullChestSlotsDoNotKeepAPlayerFromBattle) {
    GameRig rig;
    rig.EnterMenu();
    for (int slot = 1; slot <= 4; ++slot) {
        GameData::BattleChests[slot] = MakeShared<MyChest>();
    }
    rig.RunUntil([] {
        MenuMgr::Ins->DialogPanel->DestroyChildren();
        return MenuMgr::Ins->IsChainOver();
    });
    rig.Tap("FightBtn");
    rig.Tap("BoxFullPrompt/Continue");
    rig.WaitFor("ChooseBattleMode");
}

} // namespace
