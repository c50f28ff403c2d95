/*
 * Answers how strong the player's ships, captains and crew are through lambdas that read GameData
 * at each call, so later changes count too.
 */
#include "ui/activities/adventure/QuestHoldings.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"

namespace QuestHoldings {

Rules::Quests::Holdings Own() {
    return {
        .ShipLevel =
            [](int id) {
                const auto ship = GameData::AllShips.ValueOr(id);
                return ship ? ship->Lv : 0;
            },
        .CaptainLevel =
            [](int id) {
                const auto captain = GameData::AllCaptains.ValueOr(id);
                return captain ? captain->Lv : 0;
            },
        .CrewOfLevel =
            [](int level) {
                int members = 0;
                for (const auto& [id, crew] : GameData::CrewList) {
                    const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
                    // Copies are added up, not kinds: two cards of the level owned 3 and 5 times
                    // give 8, and a card without a record adds nothing.
                    members += card && card->level() == level ? crew->ownnum() : 0;
                }
                return members;
            },
    };
}

} // namespace QuestHoldings
