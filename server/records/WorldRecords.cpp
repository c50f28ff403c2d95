#include "server/records/WorldRecords.h"

namespace Server {
namespace {

template <class Entries>
std::vector<std::int64_t> PlayersOf(const Entries& entries) {
    std::vector<std::int64_t> players;
    players.reserve(entries.size());
    for (const auto& entry : entries) {
        players.push_back(entry.player());
    }
    return players;
}

} // namespace

WorldRecords::WorldRecords(Database& database, NameIndex::KeyOf clanNameKeyOf)
    : Clans(database, "clans"),
      Mail(database, "mail"),
      Friends(database, "friends"),
      Chats(database, "chats"),
      RankHistory(database, "rank_history"),
      EventMatches(database, "event_matches"),
      clanNames(std::move(clanNameKeyOf)),
      clanTags([](std::string_view tag) { return std::string(tag); }) {
    Clans.Watch([this](std::int64_t number, const Clan* clan) {
        clanNames.Set(number, clan ? clan->name() : "");
        clanTags.Set(number, clan ? clan->tag() : "");
        clanMembers.Set(number, clan ? PlayersOf(clan->members()) : std::vector<std::int64_t>());
        clanInvitations.Set(number, clan ? PlayersOf(clan->invitations()) : std::vector<std::int64_t>());
    });
}

bool WorldRecords::IsClanNameTaken(std::string_view name, std::int64_t except) const {
    return clanNames.IsTaken(name, except);
}

std::int64_t WorldRecords::ClanWithTag(std::string_view tag) const {
    return clanTags.FirstHolder(tag).value_or(0);
}

} // namespace Server
