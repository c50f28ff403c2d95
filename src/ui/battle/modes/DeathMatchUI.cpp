#include "ui/battle/modes/DeathMatchUI.h"

#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(DeathMatchUI);

void DeathMatchUI::OnFrame() {
    TeamKill1->SetText(std::to_string(BattleInfo::Ins->TeamKillNum.ValueOr(Battle::MyTeam())));
    TeamKill2->SetText(std::to_string(BattleInfo::Ins->TeamKillNum.ValueOr(OtherTeam())));
}
