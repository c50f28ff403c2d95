/*
 * Brings a running battle to its end through the server's own room, either by broadcasting a full
 * stronghold bar or by writing every player's record and then finishing.
 */
#include "tests/rig/game/BattleEnds.h"

#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "server/battle/Room.h"

namespace {

Server::Room& RoomOf(GameRig& rig) {
    return *rig.TheServer().Battles().RoomOf(Battle::MyId());
}

} // namespace

// The team is 1 or 2, and the other one gets othersScore.
void BattleEnds::FillTheBar(GameRig& rig, int team, int othersScore) {
    constexpr int Full = 100;
    Msg::OccupyProcess state;
    state.set_team1(team == 1 ? Full : othersScore);
    state.set_team2(team == 2 ? Full : othersScore);
    state.set_holdstate(team);
    RoomOf(rig).Field().Broadcast(state);
}

void BattleEnds::Finish(GameRig& rig, int winningTeam) {
    int rank = 0;
    for (const Shared<PVPPlayer>& player : BattleInfo::Ins->Players) {
        Msg::BattleRecord& record = RoomOf(rig).Field().Find(player->Id)->Record;
        const bool isOwn = player->Id == Battle::MyId();
        // The rank varies the made-up figures: the fifth player, if not the own one, gets 0 kills,
        // 1 loss, 18,500 dealt and 14,500 taken.
        ++rank;
        record.set_kills(isOwn ? 12 : rank % 5);
        record.set_bekills(rank % 4);
        record.set_dps(isOwn ? 115'999 : rank * 3'700);
        record.set_bedamage(rank * 2'900);
    }
    // Comes last, so that the records are filled in when the battle ends.
    RoomOf(rig).Finish(winningTeam);
}
