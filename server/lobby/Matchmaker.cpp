/*
 * Gathers waiting players into one battle and tells each of them where it is. `Join` queues a
 * ticket with a due time; `Tick` watches the front ticket and, when it is due, has `StartBattle`
 * take the whole queue. `OpenAlone` goes round the queue for one player among bots. Both end in
 * `Open`, which fills the roster first and then brings parties onto one team. The queue and the
 * list of parties are separate, and a party leaves its list when a battle seats one of its
 * members.
 */
#include "server/lobby/Matchmaker.h"

#include "engine/core/time/Clock.h"
#include "rules/Fleet.h"
#include "server/battle/BattleServer.h"
#include "server/lobby/Roster.h"

namespace Server {
namespace {

/// A clan room's players learn where their battle is from a push of its own.
Msg::NotifyStartClanMatch ClanStartOf(const Msg::JoinMatchA& answer) {
    // `needguide` has to be set on the answer before this copies it. The room id is not carried
    // over.
    Msg::NotifyStartClanMatch start;
    start.set_pvphost(answer.pvphost());
    start.set_pvpport(answer.pvpport());
    start.set_mode(answer.mode());
    start.set_mapid(answer.mapid());
    start.set_needguide(answer.needguide());
    return start;
}

/// A player's first battles are all for the stronghold, which the first guide has taught him.
constexpr int StrongholdOnlyBattles = 2;

} // namespace

double Matchmaker::WaitSeconds(int score) const {
    // The option overrides the table, but `value_or` evaluates its argument either way, so the
    // table is read even when the option is set.
    return world.Options.MatchWaitSeconds.value_or(
        RowForScore<Config::matching_time>(world.Data, score).wait_time_limit());
}

void Matchmaker::Join(PlayerId player, int score) {
    // Keeps a player to one ticket. Joining again moves him to the back of the queue and starts
    // his wait afresh.
    Leave(player);
    waiting.push_back({player, Clock::Monotonic() + WaitSeconds(score)});
}

void Matchmaker::JoinTogether(const std::vector<PlayerId>& party) {
    // Each member gets a ticket of his own, with the wait for his own score. It is the entry in
    // `parties` that later puts them on one team and keeps free-for-all out of the draw.
    for (const PlayerId member : party) {
        if (const Account* account = world.Players.Find(member)) {
            Join(member, account->player().score());
        }
    }
    parties.push_back(party);
}

void Matchmaker::SeatParties(std::vector<Msg::PVPPlayer>& roster) {
    for (const std::vector<PlayerId>& party : parties) {
        const auto inParty = [&](const Msg::PVPPlayer& seat) { return Holds(party, seat.id()); };
        // The party member in the earliest seat settles the team. A party with nobody in this
        // roster is skipped, and stays listed for a later battle.
        const auto leader = std::ranges::find_if(roster, inParty);
        if (leader == roster.end()) {
            continue;
        }
        // A member on the other team changes places with someone of the leader's who is not of the party.
        const int team = leader->teamid();
        for (Msg::PVPPlayer& member : roster) {
            if (!inParty(member) || member.teamid() == team) {
                continue;
            }
            // Take a party of P1 (team 1, position 1) and P2 (team 2, position 1), with a stranger
            // P3 on team 1, position 2. P2 takes team 1, position 2, and P3 takes team 2, position
            // 1, so both teams keep their size and no position is held twice.
            const auto stranger = std::ranges::find_if(
                roster, [&](const Msg::PVPPlayer& seat) { return seat.teamid() == team && !inParty(seat); });
            // In free-for-all the leader's team is his ship alone, so no stranger is found and the
            // member stays where he is.
            if (stranger != roster.end()) {
                const int posIdx = member.posidx();
                member.set_posidx(stranger->posidx());
                stranger->set_posidx(posIdx);
                // The stranger must get his team before the member's is overwritten on the next
                // line, or both would end on the leader's team.
                stranger->set_teamid(member.teamid());
                member.set_teamid(team);
            }
        }
    }
    // Done after the loop, because erasing inside it would invalidate the iteration over
    // `parties`.
    std::erase_if(parties, [&](const std::vector<PlayerId>& party) {
        return std::ranges::any_of(roster, [&](const Msg::PVPPlayer& seat) { return Holds(party, seat.id()); });
    });
}

bool Matchmaker::Leave(PlayerId player) {
    return std::erase_if(waiting, [&](const Ticket& ticket) { return ticket.Player == player; }) > 0;
}

void Matchmaker::Tick() {
    // Must come before `StartBattle`, which uses each player's session without a null check.
    std::erase_if(waiting, [&](const Ticket& ticket) { return world.SessionOf(ticket.Player) == nullptr; });
    // Only the front ticket's time counts. If A joins at second 0 with a wait of 10 and B at
    // second 4 with a wait of 3, both sail at second 10, though B was due at 7.
    if (!waiting.empty() && Clock::Monotonic() >= waiting.front().DueAt) {
        StartBattle();
    }
}

void Matchmaker::StartBattle() {
    // The queue is emptied first, so that the loop below can put back those who find no seat.
    const std::vector<Ticket> tickets = std::exchange(waiting, {});
    const auto playerOf = [&](const Ticket& ticket) { return world.Players.Find(ticket.Player)->player(); };
    // The lowest best score decides mode and map for everyone, so that nobody is sent where his
    // own arena has not yet led. `min` needs at least one ticket, which `Tick` has made sure of.
    const Msg::Player greenest =
        playerOf(std::ranges::min(tickets, {}, [&](const Ticket& ticket) { return playerOf(ticket).bestscore(); }));
    // The battle's draws come from a generator of its own, so that the lobby's leave them as they are.
    const std::uint64_t seed = world.Battles.NewSeed();
    RandomGenerator random(seed);
    const bool withParty = std::ranges::any_of(tickets, [&](const Ticket& ticket) { return IsInParty(ticket.Player); });
    // Braced initialisers run from left to right, so the mode is drawn before the map. Another
    // order would give another battle for the same seed.
    const BattlePlan wanted{
        .Mode = DrawMode(random, greenest, withParty), .Map = DrawMap(random, greenest), .Seed = seed};

    std::vector<Msg::PVPPlayer> players;
    for (const Ticket& ticket : tickets) {
        // With 12 tickets and 10 seats, the first 10 sail and the last 2 go back with their old
        // due times. If the new front ticket is already due, the next tick starts their battle.
        if (std::ssize(players) < SeatsOf(wanted.Mode)) {
            players.push_back(EntryOf(world.Data, *world.Players.Find(ticket.Player)));
        } else {
            waiting.push_back(ticket);
        }
    }
    // The answers are built from the opened plan, since `wanted` was made without a room id.
    const BattlePlan& plan = Open(wanted, players, random);
    for (const Msg::PVPPlayer& player : players) {
        Link& client = world.SessionOf(player.id())->Client;
        Msg::JoinMatchA answer;
        Direct(client, plan, answer);
        world.Players.Edit(player.id(), [&](Account& account) {
            account.clear_unseen_result();
            // The guide is asked for when the mode is not yet among those that the account has
            // played.
            answer.set_needguide(!Holds(account.modes_played(), answer.mode()));
        });
        TeamRoom* room = world.Records.Rooms.RoomOf(player.id());
        if (room != nullptr && room->Clan != 0) {
            room->Battle = plan.RoomId;
            client.Send(ClanStartOf(answer));
        } else {
            client.Send(answer);
        }
    }
}

const BattlePlan& Matchmaker::OpenAlone(Account& account, Msg::PVPPlayer entry, BattleKind kind, BattlePlan plan) {
    Leave(entry.id());
    account.clear_unseen_result();
    const std::uint64_t seed = world.Battles.NewSeed();
    RandomGenerator random(seed);
    // Kind, map and seed are overwritten whatever the caller put in `plan`; his mode is kept. The
    // map is therefore the first draw from this generator.
    plan.Kind = kind;
    plan.Map = DrawMap(random, account.player());
    plan.Seed = seed;
    return Open(std::move(plan), {std::move(entry)}, random);
}

const BattlePlan& Matchmaker::Open(BattlePlan plan, std::vector<Msg::PVPPlayer> players, RandomGenerator& random) {
    for (const Msg::PVPPlayer& player : players) {
        Release(player.id());
    }
    // Teams and positions are dealt out here, so `SeatParties` can only follow. Called earlier,
    // its changes would be overwritten.
    plan.Roster = FillRoster(world.Data, random, plan.Mode, std::move(players));
    SeatParties(plan.Roster);
    return world.Battles.Open(std::move(plan), random).Plan();
}

/// A client asks for a new battle during an old one only when it could not enter that one.
void Matchmaker::Release(PlayerId player) {
    world.Battles.Excuse(player);
}

bool Matchmaker::IsInParty(PlayerId player) const {
    return std::ranges::any_of(parties, [&](const std::vector<PlayerId>& party) { return Holds(party, player); });
}

/// Friends who sail together need a mode with sides: a free-for-all would set them against each other.
Mode Matchmaker::DrawMode(RandomGenerator& random, const Msg::Player& player, bool withParty) const {
    // A fixed mode takes no draw from the generator, so the map then gets the first one.
    if (world.Options.Mode != 0) {
        return static_cast<Mode>(world.Options.Mode);
    }
    const auto unlocks = world.Data.Settings<Config::unlock_sys>();
    const int arena = Rules::ArenaOfScore(world.Data, player.bestscore());
    std::vector<Mode> open = {Mode::Stronghold};
    // The count of battles and the arena are tested separately, and the arena steps add up. A
    // player at `battle5` also has what `battle3` opens, provided that `battle5` is not the lower
    // of the two.
    if (player.fighttimes() >= StrongholdOnlyBattles) {
        open.push_back(Mode::KillRace);
    }
    if (arena >= unlocks->battle3()) {
        open.insert(open.end(), {Mode::Escort, Mode::Deathmatch});
    }
    if (arena >= unlocks->battle5()) {
        open.insert(open.end(), {Mode::Star, Mode::Flag});
        if (!withParty) {
            open.push_back(Mode::FreeForAll);
        }
    }
    return random.Pick(open);
}

int Matchmaker::DrawMap(RandomGenerator& random, const Msg::Player& player) const {
    if (world.Options.Map != 0) {
        return world.Options.Map;
    }
    // Goes by the best score, which `AddScore` never lowers, so a run of defeats does not take
    // maps away.
    const auto arena = world.Data.At<Config::arena>(Rules::ArenaOfScore(world.Data, player.bestscore()));
    return Entry(arena->unlock_maps(), random.Range(0, arena->unlock_maps_size()));
}

} // namespace Server
