#include "server/battle/Room.h"

#include "engine/core/time/Clock.h"
#include "server/battle/Standings.h"
#include "server/links/Pings.h"

namespace Server {
namespace {

/// From the first player's `Ready`: the loading screen, then the countdown.
constexpr double SecondsToBegin = 9;

/// A room that nobody has entered, or a practice that its player has left, is given up after this long. A battle that
/// its players have left for this long as it ends has no winner.
constexpr double SecondsUnattended = 40;

/// The result travels on the main link, and should arrive before the battle link ends.
constexpr double SecondsToLinger = 5;

/// From the last word of a player's lost link, or from his last return, to his next return, as everyone hears of
/// them. The game waits a second after a lost link before it connects again, so an honest return, after a link that
/// died silently too, is told at once; a client that readies new links in a loop would have every player told of him
/// each time.
constexpr double SecondsFromLossToReturn = 1;

} // namespace

Room::Room(BattlePlan plan, const Tables& tables, RandomGenerator random, BattleHost& host)
    : host(host),
      field(std::move(plan), tables, random),
      rules(ModeRules::For(field)),
      combat(field, [this](Fighter& ship) { rules->OnSunk(ship); }),
      commands(field, combat),
      items(field, combat, host),
      paces(field.Data),
      lastAttendedAt(Clock::Monotonic()) {
    field.Now = -SecondsToBegin;
    for (const Msg::PVPPlayer& entry : field.Plan.Roster) {
        if (!entry.isai()) {
            players.insert(entry.id());
        }
    }
}

bool Room::Expects(PlayerId player) const {
    return !IsOver() && players.contains(player);
}

void Room::Excuse(PlayerId player) {
    if (seats.contains(player)) {
        seats.at(player).Client->Close();
        Unseat(player);
    }
    players.erase(player);
    if (players.empty()) {
        Abandon();
    }
}

const Msg::PVPPlayer* Room::ReserveForHost() {
    const auto bot = std::ranges::find_if(field.Plan.Roster, &Msg::PVPPlayer::isai);
    if (IsOver() || bot == field.Plan.Roster.end() || seats.contains(bot->id())) {
        return nullptr;
    }
    hostId = bot->id();
    return &*bot;
}

void Room::Admit(Link& link, PlayerId player) {
    if (const auto earlier = seats.find(player); earlier != seats.end()) {
        if (earlier->second.Client == &link) {
            // The game readies a link once; whatever else sends it again must not be lost and back each time.
            link.Send(BeginFor(*field.Find(player)));
            return;
        }
        earlier->second.Client->Close();
        Unseat(player);
    }
    if (!beginsAt && player != hostId) {
        beginsAt = Clock::Monotonic() + SecondsToBegin;
    }
    seats[player] = {.Client = &link, .HeardAt = Clock::Monotonic()};
    field.Audience.push_back(&link);
    link.Send(BeginFor(*field.Find(player)));
}

Msg::Begin Room::BeginFor(const Fighter& own) const {
    Msg::Begin begin;
    begin.set_ok(true);
    begin.set_roomid(field.Plan.RoomId);
    begin.set_servertime(WireTime());
    begin.set_beginremainsecond(static_cast<float>(-field.Now));
    begin.set_unlockremainsecond(static_cast<float>(rules->UnlocksAt() - field.Now));
    begin.set_team1kill(field.KillsOf(1));
    begin.set_team2kill(field.KillsOf(2));
    begin.set_reborth(own.IsAfloat() ? 0 : field.SecondsUntil(own.RespawnAt));
    for (const Fighter& ship : field.Fighters) {
        *begin.add_players() = ship.Entry;
        if (ship.Pose) {
            *begin.add_alltrans() = *ship.Pose;
        }
        Msg::TorpedoIdBs& torpedoes = *begin.add_alltorpedoids();
        torpedoes.set_playerid(ship.Id());
        torpedoes.set_torpedoidb(ship.TorpedoIdBase);

        Msg::ReconInfo& effects = *begin.add_allreconinfo();
        effects.set_playerid(ship.Id());
        effects.set_frozendurs(field.SecondsUntil(ship.Until.Frozen));
        effects.set_sealdurs(field.SecondsUntil(ship.Until.Sealed));
        effects.set_invisibledurs(field.SecondsUntil(ship.Until.Invisible));
        effects.set_item2durs(field.SecondsUntil(ship.ItemEnd(ItemKind::Damage)));
        effects.set_item3durs(field.SecondsUntil(ship.ItemEnd(ItemKind::Speed)));
        effects.set_item4durs(field.SecondsUntil(ship.ItemEnd(ItemKind::Reload)));
    }
    return begin;
}

std::optional<PlayerId> Room::SeatOf(const Link& link) const {
    const auto seat = std::ranges::find_if(seats, [&](const auto& entry) { return entry.second.Client == &link; });
    return seat != seats.end() ? std::optional(seat->first) : std::nullopt;
}

void Room::OnLeft(const Link& link) {
    if (const auto player = SeatOf(link)) {
        Unseat(*player);
    }
}

void Room::Heard(const Link& link) {
    if (const auto player = SeatOf(link)) {
        seats.at(*player).HeardAt = Clock::Monotonic();
    }
}

void Room::Unseat(PlayerId player) {
    const double lastHeard = seats.at(player).HeardAt;
    std::erase(field.Audience, seats.at(player).Client);
    seats.erase(player);
    if (Expects(player)) {
        MarkLost(player, lastHeard);
    }
    ChooseHolder();
}

void Room::MarkLost(PlayerId player, double lastHeard) {
    const auto returned = returnedAt.find(player);
    const double waitsFrom = returned != returnedAt.end() ? std::max(lastHeard, returned->second) : lastHeard;
    if (lost.emplace(player, waitsFrom).second) {
        Msg::LostPlayer message;
        message.set_playerid(player);
        field.Broadcast(message);
    }
}

void Room::MarkBack(PlayerId player) {
    const auto loss = lost.find(player);
    if (loss == lost.end() || Clock::Monotonic() - loss->second < SecondsFromLossToReturn) {
        return;
    }
    lost.erase(loss);
    returnedAt[player] = Clock::Monotonic();
    Msg::BackPlayer message;
    message.set_playerid(player);
    field.Broadcast(message);
}

/// The returns that had to wait for their losses to age.
void Room::MarkReturns() {
    std::vector<PlayerId> running;
    for (const auto& [player, toldAt] : lost) {
        const auto seat = seats.find(player);
        if (seat != seats.end() && seat->second.Running) {
            running.push_back(player);
        }
    }
    std::ranges::for_each(running, [this](PlayerId player) { MarkBack(player); });
}

void Room::OnRunning(PlayerId player) {
    Seat& seat = seats.at(player);
    seat.Running = true;
    MarkBack(player);
    // A client ignores the holder that it heard of last, although a lost link has made it drop that role.
    seat.Client->Send(Msg::AIHolder());
    const PlayerId before = holder;
    ChooseHolder();
    if (holder == before) {
        seat.Client->Send(HolderMessage());
    }
    seat.Client->Send(combat.AllHitPoints());
    seat.Client->Send(items.List());
    rules->Greet(*seat.Client);
}

/// A headless host comes first; else the holder stays as long as he can.
void Room::ChooseHolder() {
    const auto runs = [&](PlayerId player) { return seats.contains(player) && seats.at(player).Running; };
    PlayerId chosen = runs(hostId) ? hostId : holder;
    if (!runs(chosen)) {
        const auto first = std::ranges::find_if(seats, [](const auto& entry) { return entry.second.Running; });
        chosen = first != seats.end() ? first->first : 0;
    }
    if (std::exchange(holder, chosen) != chosen && !IsOver()) {
        field.Broadcast(HolderMessage());
    }
}

Msg::AIHolder Room::HolderMessage() const {
    Msg::AIHolder message;
    message.set_holderid(holder);
    for (const auto& [player, toldAt] : lost) {
        message.add_losted(player);
    }
    return message;
}

void Room::Tick() {
    const double now = Clock::Monotonic();
    if (IsOver()) {
        spent = now - *endedAt >= SecondsToLinger;
        if (spent) {
            std::ranges::for_each(field.Audience, &Link::Close);
        }
        return;
    }
    if (std::ranges::any_of(seats, [&](const auto& entry) { return entry.first != hostId; })) {
        lastAttendedAt = now;
    }
    if ((!beginsAt || field.Plan.Kind == BattleKind::Practice) && now - lastAttendedAt > SecondsUnattended) {
        Abandon();
    }
    MarkReturns();
    if (!beginsAt) {
        return;
    }
    while (!IsOver() && (field.Steps + 1) * StepSeconds <= now - *beginsAt) {
        field.Now = ++field.Steps * StepSeconds;
        Step();
    }
    field.Now = now - *beginsAt;
}

void Room::Step() {
    if (field.Steps == 1) {
        for (const Fighter& ship : field.Fighters) {
            const auto seat = seats.find(ship.Id());
            if (!ship.Entry.isai() && (seat == seats.end() || !seat->second.Running)) {
                MarkLost(ship.Id(), Clock::Monotonic());
            }
        }
    }
    combat.Step();
    commands.Step();
    items.Step();
    if (const auto winner = rules->Step()) {
        // Without a client, nobody drives the bots and nothing moves: the standing is what it was as the last player
        // left, and leaving must not win a battle.
        Finish(IsDeserted() ? NoWinner : *winner);
    }
}

bool Room::IsDeserted() const {
    return Clock::Monotonic() - lastAttendedAt > SecondsUnattended;
}

void Room::Finish(int winningTeam) {
    if (IsOver()) {
        return;
    }
    endedAt = Clock::Monotonic();
    Msg::GameOver result = ResultOf(field, winningTeam);
    result.set_team1(rules->ScoreOf(1));
    result.set_team2(rules->ScoreOf(2));
    host.OnBattleOver(field.Plan, result, players);
}

void Room::Abandon() {
    endedAt = endedAt.value_or(Clock::Monotonic());
}

} // namespace Server
