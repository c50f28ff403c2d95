#pragma once

#include "ui/battle/results/scoreboard/ScoreboardRow.h"

/// A line of the free-for-all's scoreboard, where a record's score is the player's place.
class BattleRecordUI2 : public ScoreboardRow {
public:
    static int PlaceOf(const Msg::BattleRecord& record) { return ToInt(record.score()); }

    void Fill(const PVPPlayer& player, const Msg::BattleRecord& record) override;

private:
    REFLECT(BattleRecordUI2, ScoreboardRow, Fields(RankText, Laurel, Colors));

    Ref<Text> RankText;
    /// Round the number of a place that has a colour.
    Ref<Image> Laurel;
    /// Of the first places.
    std::vector<Color> Colors;
};
