#pragma once

#include "ui/battle/modes/ModeWidget.h"

class StarGauge;

/// The star mode's display: both teams' stars, the player's own, and the countdown of a team that leads with enough.
class StarBattleUI : public ModeWidget {
public:
    Tween PlayOverAnim(int winTeam) override;

    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(StarBattleUI, ModeWidget, Fields(OwnGauge, EnemyGauge, LastSecondTxt, MyHoldTxt, MidIcon, Tips));

    Ref<StarGauge> OwnGauge;
    Ref<StarGauge> EnemyGauge;
    Ref<Text> LastSecondTxt;
    Ref<Text> MyHoldTxt;
    Ref<Node> MidIcon;
    /// Explains the mode to a newcomer, until the battle begins.
    Ref<Node> Tips;

    int TeamFull = 0;
};
