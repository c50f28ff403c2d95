/*
 * Shows the viewer's own team in `SelfKillsText` whichever number it has, and celebrates the
 * winner's figure at the end.
 */
#include "ui/battle/modes/KillBattleUI.h"

#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(KillBattleUI);

namespace {

int KillsOf(int team) {
    // Any team other than 1 reads the second counter.
    return team == 1 ? BattleInfo::Ins->Team1KillCout : BattleInfo::Ins->Team2KillCout;
}

} // namespace

Tween KillBattleUI::PlayOverAnim(int winTeam) {
    // Any result but a win of the own team picks the other side's figure.
    return Celebrate(winTeam == Battle::MyTeam() ? SelfKillsText : EnemyKillsText);
}

void KillBattleUI::ShowScore() {
    SelfKillsText->SetText(std::to_string(KillsOf(Battle::MyTeam())));
    EnemyKillsText->SetText(std::to_string(KillsOf(OtherTeam())));
}
