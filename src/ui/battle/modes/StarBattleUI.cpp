/*
 * Each frame reads both teams' star counts from the star mode's manager and passes them to the two
 * gauges, then works out from the same counts whether a countdown runs and for whom. `OnStart` has
 * to read `TeamFull` first, since the gauges and the countdown both measure against it. At the end
 * the display comes forward and the winner's total swells.
 */
#include "ui/battle/modes/StarBattleUI.h"

#include "battle/modes/star/PVPMgrStar.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/battle/modes/StarGauge.h"

REGISTER(StarBattleUI);

Tween StarBattleUI::PlayOverAnim(int winTeam) {
    return Celebrate((winTeam == Battle::MyTeam() ? OwnGauge : EnemyGauge)->HoldTxt);
}

void StarBattleUI::OnStart() {
    TeamFull = CfgMgr::Settings<Config::mode5_config>()->team_full();
    Tips->SetActive(GameData::IsModeGuide);
}

void StarBattleUI::OnFrame() {
    const Ref<PVPMgrStar> manager = PVPMgrStar::Current();
    if (!manager) {
        return;
    }
    if (SecondsUntil(BattleInfo::Ins->BeginTime) < 1) {
        Tips->SetActive(false);
    }
    const int selfHold = manager->GetStarNum(Battle::MyTeam());
    const int enemyHold = manager->GetStarNum(OtherTeam());
    MyHoldTxt->SetText(std::to_string(manager->GetSelfStarNum()));
    OwnGauge->CheckProgress(selfHold, TeamFull);
    EnemyGauge->CheckProgress(enemyHold, TeamFull);

    // A countdown needs both a lead and enough stars. With a `TeamFull` of 10, 10 to 8 counts
    // down, but 10 to 10 and 9 to 3 do not.
    const bool countsDown = selfHold != enemyHold && std::max(selfHold, enemyHold) >= TeamFull;
    OwnGauge->Light->SetActive(countsDown && selfHold > enemyHold);
    EnemyGauge->Light->SetActive(countsDown && enemyHold > selfHold);
    MidIcon->SetActive(!countsDown);
    LastSecondTxt->GetNode()->SetActive(countsDown);
    // Rounded up, so that 2.3 seconds left read as 3.
    LastSecondTxt->SetText(std::to_string(CeilToInt(manager->LastDown)));
}
