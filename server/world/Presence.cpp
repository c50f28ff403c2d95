/*
 * Works out where a player is from his session, battle and room, and tells his friends and clan
 * mates when that changes. Refresh gathers the players who moved, compares each one's whereabouts
 * with those last told, and has Tell push the difference. World.ToldWhereabouts carries that
 * memory from call to call and holds only players last told as not offline.
 */
#include "server/world/Presence.h"

#include "server/WorldClock.h"
#include "server/battle/BattleServer.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/world/Pushes.h"

namespace Server::Presence {
namespace {

// Negative, so that they never meet the 0 of the menu or the seconds away, which start at 1.
constexpr int InRoom = -1;
constexpr int InBattle = -2;

void Tell(World& world, PlayerId player) {
    const int state = StateOf(world, player);
    const Account* account = world.Players.Find(player);
    const int score = account != nullptr ? account->player().score() : 0;

    Msg::NotifyFriendStateChange toFriends;
    toFriends.set_friendid(player);
    toFriends.set_state(state);
    toFriends.set_score(score);
    Pushes::ToPlayers(world, FriendRecords::FriendsOf(world.Records, player), toFriends);

    if (const Clan* clan = ClanRecords::OfPlayer(world.Records, player)) {
        Msg::NotifyClanMemberOnOff toClan;
        toClan.set_playerid(player);
        toClan.set_state(state);
        toClan.set_score(score);
        Pushes::ToClan(world, *clan, toClan, player);
    }
}

/// Seeded players are never online, but some are shown at sea.
Whereabouts SeededWhereabouts(const World& world, PlayerId player) {
    const Account* account = world.Players.Find(player);
    // Here 0 comes out as Offline, not as the menu: it is what a missing or ordinary account
    // without a session gets.
    const int state = account != nullptr && account->seeded() ? account->seeded_state() : 0;
    return state == InBattle ? Whereabouts::Battle : state == InRoom ? Whereabouts::Room : Whereabouts::Offline;
}

} // namespace

Whereabouts WhereIs(World& world, PlayerId player) {
    if (world.SessionOf(player) == nullptr) {
        return SeededWhereabouts(world, player);
    }
    // Asked before the room, so that one who has both a battle and a seat shows as in battle.
    if (world.Battles.RoomOf(player) != nullptr) {
        return Whereabouts::Battle;
    }
    return world.Records.Rooms.RoomOf(player) != nullptr ? Whereabouts::Room : Whereabouts::Menu;
}

int StateOf(World& world, PlayerId player) {
    switch (WhereIs(world, player)) {
    case Whereabouts::Menu:
        return 0;
    case Whereabouts::Room:
        return InRoom;
    case Whereabouts::Battle:
        return InBattle;
    default:
        break;
    }
    const Account* account = world.Players.Find(player);
    const std::int64_t away = WorldClock::Now() - (account != nullptr ? account->last_seen() : 0);
    // One who left this very second would give 0 and read as in the menu, so he gets 1; 90 seconds
    // away gives 90. A missing account counts from 0, and the cap keeps the cast from overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(away, 1, std::numeric_limits<int>::max()));
}

void Refresh(World& world) {
    // One set for all three sources, so a player who moved in several is judged once, by where he
    // has ended up.
    std::set<PlayerId> moved = world.Sessions.TakeMoves();
    moved.merge(world.Records.Rooms.TakeMoves());
    moved.merge(world.Battles.TakeMoves());
    for (const PlayerId player : moved) {
        const auto told = world.ToldWhereabouts.find(player);
        // One who was never told online, as a seeded player, has nothing to tell while he is away.
        if (told == world.ToldWhereabouts.end() && world.SessionOf(player) == nullptr) {
            continue;
        }
        const Whereabouts now = WhereIs(world, player);
        if (told != world.ToldWhereabouts.end() && told->second == now) {
            continue;
        }
        if (now == Whereabouts::Offline) {
            // Must come before Tell, whose StateOf counts the seconds away from this time.
            world.Players.Edit(player, [](Account& account) { account.set_last_seen(WorldClock::Now()); });
            world.ToldWhereabouts.erase(player);
            // His seat can outlast his session; such players are noted apart.
            if (world.Records.Rooms.RoomOf(player) != nullptr) {
                world.AwayFromSeats.insert(player);
            }
        } else {
            world.ToldWhereabouts[player] = now;
        }
        Tell(world, player);
    }
}

} // namespace Server::Presence
