#include "server/records/WorldRecords.h"

namespace Server {

WorldRecords::WorldRecords(Database& database, NameIndex::KeyOf clanNameKeyOf)
    : Clans(database, "clans"),
      Mail(database, "mail"),
      Friends(database, "friends"),
      Chats(database, "chats"),
      RankHistory(database, "rank_history"),
      EventMatches(database, "event_matches"),
      clanNames(std::move(clanNameKeyOf)) {
    Clans.Watch([this](std::int64_t number, const Clan* clan) { clanNames.Set(number, clan ? clan->name() : ""); });
}

bool WorldRecords::IsClanNameTaken(std::string_view name, std::int64_t except) const {
    return clanNames.IsTaken(name, except);
}

} // namespace Server
