#pragma once

#include "engine/core/maths/Random.h"
#include "server/records/WorldRecords.h"

#include <string_view>

/// What clan handlers ask of the clans' records. A clan's members are in its record alone; the clan fields of
/// `Msg::Player` (tag, name, job, level) repeat them for the client, and are set where a membership changes.
namespace Server::ClanRecords {

/// The clan's number on `WorldRecords::Clans`, or 0.
std::int64_t NumberOfTag(const WorldRecords& records, std::string_view tag);
const Clan* FindByTag(const WorldRecords& records, std::string_view tag);

/// The number of the clan in which the player is a member, or 0.
std::int64_t NumberOfPlayer(const WorldRecords& records, PlayerId player);
const Clan* OfPlayer(const WorldRecords& records, PlayerId player);

const ClanMember* MemberOf(const Clan& clan, PlayerId player);
Msg::ClanJob JobOf(const Clan& clan, PlayerId player);

/// Whether the player holds that job or a higher one in the clan.
bool HasJob(const Clan& clan, PlayerId player, Msg::ClanJob lowest);

/// Copies the clan's tag, name, emblem and level and the job into the player's record, where a membership that has
/// begun or changed shows; `LeaveMembership` empties them.
void ShowMembership(const Clan& clan, Msg::ClanJob job, Msg::Player& player);
void LeaveMembership(Msg::Player& player);

/// A tag that no clan has: "#" and eight letters and digits.
std::string NewTag(const WorldRecords& records, RandomGenerator& random);

} // namespace Server::ClanRecords
