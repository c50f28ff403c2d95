/*
 * Answers who belongs to which clan and with what job, from the indexes of `WorldRecords` and the
 * clan's own member list. Lookups by tag or player first get a clan number, with 0 for none, and
 * then the record.
 */
#include "server/records/ClanRecords.h"

#include <algorithm>

namespace Server::ClanRecords {
namespace {

constexpr std::string_view TagLetters = "0289CGJLPQRUVY";
constexpr int TagLength = 8;

} // namespace

std::int64_t NumberOfTag(const WorldRecords& records, std::string_view tag) {
    return records.ClanWithTag(tag);
}

const Clan* FindByTag(const WorldRecords& records, std::string_view tag) {
    return records.Clans.Find(NumberOfTag(records, tag));
}

std::int64_t NumberOfPlayer(const WorldRecords& records, PlayerId player) {
    // The set is ordered, so a player listed in several clans is taken to be in the lowest
    // numbered.
    const std::set<std::int64_t>& clans = records.ClansWithMember(player);
    return clans.empty() ? 0 : *clans.begin();
}

const Clan* OfPlayer(const WorldRecords& records, PlayerId player) {
    return records.Clans.Find(NumberOfPlayer(records, player));
}

// Walks the member list. The pointer leads into the clan's record, so don't keep it across a
// change to the members.
const ClanMember* MemberOf(const Clan& clan, PlayerId player) {
    const auto found = std::ranges::find(clan.members(), player, &ClanMember::player);
    return found != clan.members().end() ? &*found : nullptr;
}

Msg::ClanJob JobOf(const Clan& clan, PlayerId player) {
    const ClanMember* member = MemberOf(clan, player);
    return member != nullptr ? member->job() : Msg::None;
}

// Compares the jobs by their enum values. Someone who is not a member fails even when `lowest` is
// `Msg::None`, which `JobOf` alone could not tell apart.
bool HasJob(const Clan& clan, PlayerId player, Msg::ClanJob lowest) {
    const ClanMember* member = MemberOf(clan, player);
    return member != nullptr && member->job() >= lowest;
}

void ShowMembership(const Clan& clan, Msg::ClanJob job, Msg::Player& player) {
    player.set_clantag(clan.tag());
    player.set_clanname(clan.name());
    player.set_clanjob(job);
    player.set_icon(clan.icon());
    player.set_clanlv(clan.lv());
}

void LeaveMembership(Msg::Player& player) {
    player.clear_clantag();
    player.clear_clanname();
    player.clear_clanjob();
    player.clear_icon();
    player.clear_clanlv();
}

// Draws again while a clan has the tag. Nothing is reserved: the tag counts as taken once a clan
// with it is on the shelf.
std::string NewTag(const WorldRecords& records, RandomGenerator& random) {
    std::string tag;
    do {
        tag = "#";
        for (int letter = 0; letter < TagLength; ++letter) {
            tag += TagLetters[random.Range(0, static_cast<int>(TagLetters.size()))];
        }
    } while (NumberOfTag(records, tag) != 0);
    return tag;
}

} // namespace Server::ClanRecords
