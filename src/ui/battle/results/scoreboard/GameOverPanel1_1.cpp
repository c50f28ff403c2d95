/*
 * Sorts the players of a free-for-all by place, deals them into two columns and marks the player's
 * own row.
 */
#include "ui/battle/results/scoreboard/GameOverPanel1_1.h"

#include "battle/flow/Battle.h"
#include "data/battle/PVPPlayer.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/battle/results/Results.h"
#include "ui/battle/results/scoreboard/BattleRecordUI2.h"

REGISTER(GameOverPanel1_1);

void GameOverPanel1_1::GameOver(const Msg::GameOver& mgo) {
    std::vector<Entry> entries = EntriesOf(mgo);
    // The sort is stable, so players who share a place keep the order in which they came.
    StableSortBy(entries, [](const Entry& entry) { return BattleRecordUI2::PlaceOf(*entry.Record); });

    // Rounds up, so an odd player goes left: five entries give three on the left and two on the
    // right.
    const size_t onTheLeft = (entries.size() + 1) / 2;
    for (size_t index = 0; index < entries.size(); ++index) {
        const Ref<ScoreboardRow> row = AddRow(index < onTheLeft ? Left : Right, entries[index], mgo.roomid());
        if (row->PlayerId == Battle::MyId()) {
            row->BG->SetSprite(MyRecordBg);
        }
    }
    Cheer->SetActive(Results::IsWin(mgo));
}
