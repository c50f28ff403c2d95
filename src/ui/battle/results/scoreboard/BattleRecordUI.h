/*
 * Extends the common scoreboard row with three more numbers and a mark; Fill sets the numbers, and
 * the mark is switched separately.
 */
#pragma once

#include "ui/battle/results/scoreboard/ScoreboardRow.h"

/// A line of the team battle's scoreboard.
class BattleRecordUI : public ScoreboardRow {
public:
    void Fill(const PVPPlayer& player, const Msg::BattleRecord& record) override;

    void ShowMVP();
    void HideMVP();

private:
    REFLECT(BattleRecordUI, ScoreboardRow, Fields(BeDamageNum, BeKillNum, Score, MvpImg));

    Ref<Text> BeDamageNum;
    Ref<Text> BeKillNum;
    Ref<Text> Score;
    Ref<Node> MvpImg;
};
