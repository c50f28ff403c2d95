#pragma once

#include "ui/battle/modes/TimedModeWidget.h"

/// The free-for-all's display: the clock between the player's kills and his rank, and the way to the whole ranking.
class AloneKillBattleUI : public TimedModeWidget {
public:
    void ShowRank();
    Tween PlayOverAnim(int winTeam) override;

private:
    REFLECT(AloneKillBattleUI, TimedModeWidget, Fields(SelfKillsText, SelfRankText, RankBtn), Actions(ShowRank));

    void ShowScore() override;

    Ref<Text> SelfKillsText;
    Ref<Text> SelfRankText;
    Ref<Node> RankBtn;
};
