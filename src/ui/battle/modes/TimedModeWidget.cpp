/*
 * Runs the clock's display in two phases, parted by `unlocked`, which stays set once the beginning
 * has been reached. The score is shown in the second phase only.
 */
#include "ui/battle/modes/TimedModeWidget.h"

#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(TimedModeWidget);

void TimedModeWidget::OnCreate() {
    LastTime = CfgMgr::Settings<Config::game_config>()->kill_battle_last();
}

void TimedModeWidget::OnFrame() {
    const float untilBegin = SecondsUntil(BattleInfo::Ins->BeginTime);
    unlocked = unlocked || untilBegin <= 0;
    LockImg->SetActive(!unlocked);
    BattleIcon->SetActive(unlocked);
    const int seconds = ToInt(unlocked ? BattleInfo::Ins->EndTime : untilBegin);
    TimeDownText->SetText(FormatMinutesSeconds(seconds));
    if (!unlocked) {
        return;
    }
    ShowScore();
    // `IsNeerEnd` makes the colour change and the sound happen once. A reading below 1 does not
    // set them off.
    if (!IsNeerEnd && seconds >= 1 && seconds <= LastTime) {
        IsNeerEnd = true;
        TimeDownText->SetColor(EndColor);
        SoundEndWarning();
    }
}
