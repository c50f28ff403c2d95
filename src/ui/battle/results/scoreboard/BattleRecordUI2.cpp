/*
 * Writes a player's place into the row and colours it for the leading places.
 */
#include "ui/battle/results/scoreboard/BattleRecordUI2.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(BattleRecordUI2);

void BattleRecordUI2::Fill(const PVPPlayer& player, const Msg::BattleRecord& record) {
    ScoreboardRow::Fill(player, record);
    const int place = PlaceOf(record);
    RankText->SetText(std::to_string(place));

    // With three colours, place 3 takes index 2, while places 0 and 4 get no laurel and leave the
    // text's colour alone.
    const bool hasColor = place >= 1 && place <= std::ssize(Colors);
    Laurel->SetEnabled(hasColor);
    if (hasColor) {
        RankText->SetColor(Colors[place - 1]);
        Laurel->SetColor(Colors[place - 1]);
    }
}
