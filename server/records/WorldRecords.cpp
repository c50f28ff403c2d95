#include "server/records/WorldRecords.h"

namespace Server {

WorldRecords::WorldRecords(Database& database)
    : Clans(database, "clans"),
      Mail(database, "mail"),
      Friends(database, "friends"),
      Chats(database, "chats"),
      RankHistory(database, "rank_history"),
      EventMatches(database, "event_matches") {}

} // namespace Server
