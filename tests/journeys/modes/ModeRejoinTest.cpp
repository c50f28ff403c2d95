#include "battle/flow/PVPMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/ui/Text.h"
#include "server/battle/BattleServer.h"
#include "server/battle/Room.h"
#include "tests/journeys/modes/PlainPlayer.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/BattleUI.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> WidgetTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : BattleUI::Ins->ModeUI->GetAllBelow<Text>()) {
        texts.push_back(text->PlainText());
    }
    return texts;
}

CHILD_ROLE(BackInTheDeathMatch) {
    GameRig rig({.DataFolder = argument});
    rig.Launch(GameRig::UsualAccount);
    rig.RunUntil([] { return BattleUI::Ins && BattleUI::Ins->ModeUI; }, 60);
    rig.Step(2);
    const BattleInfo& battle = *BattleInfo::Ins;
    EXPECT_GT(battle.Team1KillCout + battle.Team2KillCout, 0);
    EXPECT_EQ(battle.TeamKillNum.at(1), battle.Team1KillCout);
    EXPECT_EQ(battle.TeamKillNum.at(2), battle.Team2KillCout);
    const std::vector<std::string> shown = WidgetTexts();
    for (const int kills : {battle.Team1KillCout, battle.Team2KillCout}) {
        EXPECT_NE(std::ranges::find(shown, std::to_string(kills)), shown.end()) << kills << " is not on the widget";
    }
    rig.Shoot("play/DeathMatch_rejoined");
}

TEST(ModeRejoin, TheDeathMatchKeepsItsKillsForAPlayerWhoComesBack) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    PlainPlayer player(rig);
    rig.RunUntil(
        [&] {
            player.Act();
            return BattleInfo::Ins->TeamKillNum.at(1) + BattleInfo::Ins->TeamKillNum.at(2) >= 3;
        },
        120);
    player.LetGo();
    rig.Restart(BackInTheDeathMatch);
}

} // namespace
