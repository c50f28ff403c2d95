#pragma once

#include "config/config.pb.h"

// How a request for parts is sized and rewarded by the donation table, the same for the client and the server. Its
// lists by arena are read at the arena itself, its list of rewards at the ship's quality itself.
namespace Rules::Donations {

using List = google::protobuf::RepeatedField<std::int32_t>;

/// The pieces that a request of a ship of that quality asks for, by arena; null for a quality that has none.
const List* RequestSizes(const Config::donate::Record& rules, int quality);
/// How many pieces one member may give to such a request, by arena; null likewise.
const List* GiftCaps(const Config::donate::Record& rules, int quality);

/// The entry of a list by arena, or 0 where there is none.
int AtArena(const List* list, int arena);

/// The donation score of one piece: the score, times the rate for each quality step, cut to a whole number first.
int ScoreOf(const Config::donate::Record& rules, int quality);
/// The clan tokens that one piece gives its giver.
int RewardOf(const Config::donate::Record& rules, int quality);

} // namespace Rules::Donations
