#pragma once

#include "ui/battle/modes/TimedModeWidget.h"

/// The kill race's display: the clock between the kills of the two teams.
class KillBattleUI : public TimedModeWidget {
public:
    Tween PlayOverAnim(int winTeam) override;

private:
    REFLECT(KillBattleUI, TimedModeWidget, Fields(SelfKillsText, EnemyKillsText));

    void ShowScore() override;

    Ref<Text> SelfKillsText;
    Ref<Text> EnemyKillsText;
};
