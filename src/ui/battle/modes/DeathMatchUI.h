#pragma once

#include "ui/battle/modes/ModeWidget.h"

/// The deathmatch's display: the kills of the own team and of the other.
class DeathMatchUI : public ModeWidget {
public:
    void OnFrame() override;
    Tween PlayOverAnim(int winTeam) override;

private:
    void ShowKills();

    REFLECT(DeathMatchUI, ModeWidget, Fields(TeamKill1, TeamKill2));

    Ref<Text> TeamKill1;
    Ref<Text> TeamKill2;
};
