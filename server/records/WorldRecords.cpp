/*
 * Opens the shared shelves and keeps in-memory indexes beside them: clan names, tags and members,
 * and invitations in both directions. The indexes are changed by the shelves' watches, so the
 * methods that invite or uninvite touch the shelf alone. Lookups then read an index or ask the
 * shelf by key.
 */
#include "server/records/WorldRecords.h"

#include "server/records/RecordKeys.h"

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

// A missing key gives one shared empty set, so that a const lookup adds nothing. The reference to
// a found set ends when `File` erases that set, so copy it before removing invitations in a loop
// over it.
template <class Key, class Value>
const std::set<Value>& SetOf(const std::unordered_map<Key, std::set<Value>>& sets, Key key) {
    static const std::set<Value> none;
    const auto found = sets.find(key);
    return found != sets.end() ? found->second : none;
}

// Filing a value twice changes nothing. A set that loses its last value is erased with its key, so
// the map does not gather empty sets.
template <class Key, class Value>
void File(std::unordered_map<Key, std::set<Value>>& sets, Key key, Value value, bool filed) {
    if (filed) {
        sets[key].insert(value);
        return;
    }
    const auto found = sets.find(key);
    if (found != sets.end() && found->second.erase(value) == 1 && found->second.empty()) {
        sets.erase(found);
    }
}

} // namespace

WorldRecords::WorldRecords(Database& database, NameIndex::KeyOf clanNameKeyOf)
    : Clans(database, "clans"),
      Invitations(database, "clan_invitations"),
      Mail(database, "mail"),
      Friends(database, "friends"),
      Chats(database, "chats"),
      RankHistory(database, "rank_history"),
      EventMatches(database, "event_matches"),
      clanNames(std::move(clanNameKeyOf)),
      clanTags([](std::string_view tag) { return std::string(tag); }) {
    // The watches hold `this`, so the object must stay where it was built.
    Clans.Watch([this](std::int64_t number, const Clan* clan) {
        clanNames.Set(number, clan ? clan->name() : "");
        clanTags.Set(number, clan ? clan->tag() : "");
        clanMembers.Set(number, clan ? PlayersOf(clan->members()) : std::vector<std::int64_t>());
    });
    Invitations.Watch([this](std::int64_t key, const ClanInvitation* invitation) {
        // Both numbers come from the key, because a removed invitation arrives as null. Clan 3 and
        // player 100001 make the key 12885001889, which splits back into the same two.
        const std::int64_t clan = RecordKeys::ClanOfInvitation(key);
        const PlayerId player = RecordKeys::PlayerOfInvitation(key);
        File(clansInviting, player, clan, invitation != nullptr);
        File(invitedBy, clan, player, invitation != nullptr);
    });
    // Comes after the watches are set, so that the invitations it adds are indexed as well.
    MoveInvitationsOutOfClans(database);
}

void WorldRecords::MoveInvitationsOutOfClans(Database& database) {
    // The numbers are gathered first, because the edits below would change the shelf during the
    // walk.
    std::vector<std::int64_t> holding;
    for (const auto& [number, clan] : Clans.All()) {
        if (!clan.invitations().empty()) {
            holding.push_back(number);
        }
    }
    if (holding.empty()) {
        return;
    }
    // Adding the rows and clearing the old field belong in one batch, so that a stop halfway
    // leaves no clan partly moved. The cleared field is also what makes the next start find
    // nothing to do.
    InOneBatch(database, [&] {
        for (const std::int64_t number : holding) {
            for (const ClanInvitation& invitation : Clans.Find(number)->invitations()) {
                Invitations.Add(RecordKeys::InvitationOf(number, invitation.player()), invitation);
            }
            Clans.Edit(number, [](Clan& clan) { clan.clear_invitations(); });
        }
    });
}

const std::set<std::int64_t>& WorldRecords::ClansInviting(PlayerId player) const {
    return SetOf(clansInviting, player);
}

const std::set<PlayerId>& WorldRecords::InvitedBy(std::int64_t clan) const {
    return SetOf(invitedBy, clan);
}

bool WorldRecords::IsInvited(std::int64_t clan, PlayerId player) const {
    return Invitations.Find(RecordKeys::InvitationOf(clan, player)) != nullptr;
}

void WorldRecords::Invite(std::int64_t clan, const ClanInvitation& invitation) {
    Invitations.Add(RecordKeys::InvitationOf(clan, invitation.player()), invitation);
}

void WorldRecords::Uninvite(std::int64_t clan, PlayerId player) {
    Invitations.Remove(RecordKeys::InvitationOf(clan, player));
}

bool WorldRecords::IsClanNameTaken(std::string_view name, std::int64_t except) const {
    return clanNames.IsTaken(name, except);
}

std::int64_t WorldRecords::ClanWithTag(std::string_view tag) const {
    return clanTags.FirstHolder(tag).value_or(0);
}

} // namespace Server
