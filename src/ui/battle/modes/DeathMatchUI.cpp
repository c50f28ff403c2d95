#include "ui/battle/modes/DeathMatchUI.h"

#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(DeathMatchUI);

void DeathMatchUI::OnFrame() {
    ShowKills();
}

// The widget is hidden with the result, which may have come in the frame of the last sinking, after its figures.
Tween DeathMatchUI::PlayOverAnim(int /*winTeam*/) {
    ShowKills();
    return {};
}

void DeathMatchUI::ShowKills() {
    TeamKill1->SetText(std::to_string(BattleInfo::Ins->TeamKillNum.ValueOr(Battle::MyTeam())));
    TeamKill2->SetText(std::to_string(BattleInfo::Ins->TeamKillNum.ValueOr(OtherTeam())));
}
