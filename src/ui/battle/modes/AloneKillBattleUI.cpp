/*
 * Shows the player's own figures in a free-for-all, opens the ranking, and clears it away for the
 * closing animation. `Team1KillCout` is read here as his kills and `Team2KillCout` as his rank.
 */
#include "ui/battle/modes/AloneKillBattleUI.h"

#include "assets/Resources.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/modes/KillModeRankMgr.h"

REGISTER(AloneKillBattleUI);

void AloneKillBattleUI::ShowRank() {
    if (!BattleInfo::Ins->AloneItems.empty()) {
        Audio::Play(SoundMgr::ButtonOn);
        Resources::Load("Scenes/KillModeRankDialog")->Instantiate(BattleUI::Ins->GetNode());
    }
}

Tween AloneKillBattleUI::PlayOverAnim(int) {
    RankBtn->SetActive(false);
    if (KillModeRankMgr::Ins) {
        // The ranking hangs under the node of `BattleUI`, not under this widget, so it has to be
        // removed separately.
        KillModeRankMgr::Ins->GetNode()->Destroy();
    }
    return Celebrate(SelfRankText);
}

void AloneKillBattleUI::ShowScore() {
    const BattleInfo& battle = *BattleInfo::Ins;
    SelfKillsText->SetText(std::to_string(battle.Team1KillCout));
    // There is no rank until the first standings have come.
    if (battle.Team2KillCout > 0) {
        SelfRankText->SetText(std::to_string(battle.Team2KillCout));
    }
}
