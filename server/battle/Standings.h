#pragma once

#include "server/battle/Battlefield.h"

namespace Server {

/// The winning team of a battle that nobody has won. The clients show no result for it.
constexpr int NoWinner = 0;

/// The ships from first to last by kills, then damage, then lower id, as the clients order free-for-all.
std::vector<const Fighter*> ByKills(const Battlefield& field);

/// The records as they stand, each with its rating, or in free-for-all its place.
google::protobuf::RepeatedPtrField<Msg::BattleRecord> RatedRecords(const Battlefield& field);

Msg::GameOver ResultOf(const Battlefield& field, int winningTeam);

} // namespace Server
