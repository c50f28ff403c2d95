/*
 * Checks how the menu's battle button draws a player on while a chest unlocks: an icon pulses
 * below the crew level, the caption wobbles from that level on, and maintenance stops the wobble
 * and greys the button. Each test shapes the account, clears the menu's dialogs and then samples
 * the button at set times, so the waits belong to the rhythm of the animations.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "server/LocalServer.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int WonChest = 5;

/// Trained, and a chest unlocking: the battle button asks him to fight on.
void WithAChestUnlocking(Server::Account& account, int level) {
    account.mutable_player()->set_newfightcnt(4);
    account.mutable_player()->set_lv(level);
    Msg::BattleChest& chest = *account.add_chests();
    chest.set_idx(1);
    chest.set_quality(WonChest);
    chest.set_arena(1);
    chest.set_state(MyChest::Unlocking);
    // An hour is left, far more than a test runs, so the chest stays unlocking throughout.
    chest.set_remaintime(3600);
}

void StandInMenu(GameRig& rig, int level) {
    rig.EnterMenu([level](Server::Account& account) { WithAChestUnlocking(account, level); });
    rig.RunUntil([] {
        // Repeated on each poll, because another dialog of the chain may open after one is
        // removed.
        MenuMgr::Ins->DialogPanel->DestroyChildren();
        return MenuMgr::Ins->IsChainOver();
    });
}

Ref<Node> FightButtonPart(const char* name) {
    return MainSceneMgr::Ins->FightBtn->Find(name);
}

float CaptionTurn() {
    return FightButtonPart("Text")->LocalEuler().z;
}

TEST(BattleButton, BelowTheCrewLevelItsHintPulsesWhileAChestUnlocks) {
    GameRig rig;
    StandInMenu(rig, 1);
    rig.RunFor(3.5f);
    EXPECT_TRUE(FightButtonPart("TipsIcon")->Active());
    rig.RunFor(0.6f);
    EXPECT_GT(FightButtonPart("TipsIcon")->LocalScale().x, 1.05f);
    rig.Shoot("guides/battle_button_hint");
    EXPECT_EQ(CaptionTurn(), 0);
}

TEST(BattleButton, AtTheCrewLevelItsCaptionWobblesAndDuringMaintenanceItGreysAndStops) {
    GameRig rig;
    // Read from the config, so the test keeps to the threshold when the level is changed there.
    StandInMenu(rig, CfgMgr::Settings<Config::unlock_sys>()->crew());
    rig.RunFor(5.15f);
    EXPECT_NE(CaptionTurn(), 0);
    EXPECT_FALSE(FightButtonPart("TipsIcon")->Active());

    Msg::MaintenanceSoon warning;
    warning.set_remainsecond(600);
    rig.TheServer().Lobby().Announce(warning);
    // The warning goes out from the server, so the test waits until the client has taken it in.
    rig.RunUntil([] { return GameData::IsMaintaining; });
    // Longer than the 5.15 seconds after which the wobble showed above, so a caption that still
    // wobbled would have had its turn.
    rig.RunFor(6);
    EXPECT_TRUE(MainSceneMgr::Ins->FightBtn->Get<Image>()->Grey);
    EXPECT_EQ(CaptionTurn(), 0);
    rig.Shoot("guides/battle_button_maintenance");
}

} // namespace
