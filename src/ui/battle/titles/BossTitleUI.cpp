/*
 * Shows the boss's hit points and counts the battle down. `OnFrame` redraws the bar only when `HP`
 * differs from `bhp`, the value last drawn. When `dur` is used up it sets the shared `GameOver`,
 * which then stops the clock.
 */
#include "ui/battle/titles/BossTitleUI.h"

#include "battle/pve/boss/Boss.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/titles/Thousands.h"

REGISTER(BossTitleUI);

void BossTitleUI::OnStart() {
    dur = static_cast<float>(CfgMgr::Settings<Config::boss_config>()->battle_duration_time());
    FollowBoss();
    HpTxt->SetText(fmt::format("{}/{}", Boss::Ins->HP, Boss::Ins->MaxHP));
}

void BossTitleUI::OnFrame() {
    if (Boss::Ins && Boss::Ins->HP != bhp) {
        FollowBoss();
    }
    // The hit points are followed before this return, so the last blow still reaches the bar.
    if (BattleInfo::Ins->GameOver) {
        return;
    }
    dur -= Time::Delta();
    BattleInfo::Ins->GameOver = dur <= 0;
    TimeTxt->SetText(FormatMinutesSeconds(ToInt(dur)));
}

void BossTitleUI::FollowBoss() {
    bhp = Boss::Ins->HP;
    BossHPImg->SetFill(SafeDivide(static_cast<float>(bhp), static_cast<float>(Boss::Ins->MaxHP)));
    HpTxt->SetText(Thousands(bhp) + "/" + Thousands(Boss::Ins->MaxHP));
}
