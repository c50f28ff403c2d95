// Clan battle rooms: a member opens one in a clan-battle window, up to four others of his clan join and may change
// ship once, and the host starts them into one battle against another clan's room or bots. Every member online sees
// the rooms change; the clan's chat tells of a room that opens, fights and ends.

#include "rules/ClanRoom.h"
#include "server/WorldClock.h"
#include "server/battle/BattlePlan.h"
#include "server/lobby/ClanBattles.h"
#include "server/lobby/EventMatches.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/PlayerRows.h"
#include "server/world/PlayerText.h"
#include "server/world/Pushes.h"
#include "server/world/Wallet.h"

#include <fmt/format.h>

namespace Server {
namespace {

// Counts the host's seat too, so four are left for guests.
constexpr std::size_t Seats = 5;
// Limits the text the player typed, before the sender's signature is put in front of it.
constexpr std::size_t LongestLine = 100;
// The host alone can't start; one guest is enough.
constexpr int LeastPlayers = 2;
// The two room types a request may name. Create refuses other numbers, so a stored clan room has
// one of these.
constexpr int GlobalRoom = 1;
constexpr int LocalRoom = 2;

// A guest's stage moves forward and never back, which limits him to one ship change per seat.
// Leaving and joining again gives a new seat that starts at Seated. The numbers go out in
// MessageOf, so they must not be renumbered.
enum Stage { Seated = 1, ChangingShip = 2, ChangedShip = 3 };

// The room's state in its chat line.
constexpr std::string_view Lost = "0";
constexpr std::string_view Won = "1";
constexpr std::string_view Opened = "2";
constexpr std::string_view Fighting = "3";

// Clan is 0 for a room that is no clan room. Battle is 0 while the room gathers players, -1 while
// it waits for a match, and the battle's room id once it fights. A room that ends exactly now is
// no longer live, which fits EndClanRooms, where the same second counts as ended.
bool IsLive(const TeamRoom& room) {
    return room.Clan != 0 && room.Battle == 0 && room.EndsAt > WorldClock::Now();
}

/// The caller's clan's room of that id, while it is open to its members.
TeamRoom* OwnClansRoom(const Caller& caller, std::int64_t roomId) {
    // Gives null alike for an unknown id, another clan's room, and one that has ended, waits or
    // fights, so the handlers need a single test. The pointer leads into the stored room, and
    // changes through it last.
    TeamRoom* room = caller.Game.Records.Rooms.Find(roomId);
    const std::int64_t clan = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
    return room != nullptr && clan != 0 && room->Clan == clan && IsLive(*room) ? room : nullptr;
}

// Both tests are needed: ActiveCdOf gives 0 for a player without a clan as well as for one whose
// waiting time is over.
bool MayTakePart(const Caller& caller) {
    return ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id()) != 0 &&
           ClanRules::ActiveCdOf(caller.Game, caller.Player().id()) == 0;
}

Msg::ClanMatchRoom MessageOf(const World& world, const TeamRoom& room) {
    Msg::ClanMatchRoom message;
    message.set_roomid(room.Id);
    message.set_type(room.Type);
    // Carries the room's age in seconds and not a point in time: opened at 1000 and read at 1090,
    // it is 90. It is held at 0 if the clock reads earlier than the opening.
    message.set_createat(std::max<std::int64_t>(0, WorldClock::Now() - room.OpenedAt));
    // One stage per seat, in the same order as the players added beside it. Three seats of which
    // the second has changed ship give "1,3,1".
    std::vector<std::string> stages;
    for (const TeamRoom::Seat& seat : room.Seats) {
        *message.add_players() = RoomSeatOf(world, seat.Player);
        stages.push_back(std::to_string(seat.Stage));
    }
    message.set_playersstatus(fmt::format("{}", fmt::join(stages, ",")));
    return message;
}

void TellClan(World& world, const TeamRoom& room, const google::protobuf::Message& message) {
    // A room may outlast its clan while it waits or fights, so a clan that is gone is passed over.
    if (const Clan* clan = world.Records.Clans.Find(room.Clan)) {
        Pushes::ToClan(world, *clan, message);
    }
}

/// "avatar,name" of each player, in seat order.
std::string PlayersOf(const World& world, const TeamRoom& room) {
    // Each seat adds two fields even when its account is missing, so that later pairs don't shift.
    // A seat with region DE and name X1, followed by one without an account, gives "DE,X1,,".
    std::vector<std::string> fields;
    for (const TeamRoom::Seat& seat : room.Seats) {
        const Account* account = world.Players.Find(seat.Player);
        fields.push_back(account != nullptr ? account->player().region() : "");
        fields.push_back(account != nullptr ? account->player().name() : "");
    }
    return fmt::format("{}", fmt::join(fields, ","));
}

// Room 12 opened by X1 gives "12,2,X1", and without players "12,2". The host is the sender of the
// line, whoever caused it.
void TellRoomLine(World& world, const TeamRoom& room, std::string_view state, const std::string& players) {
    const std::string text =
        players.empty() ? fmt::format("{},{}", room.Id, state) : fmt::format("{},{},{}", room.Id, state, players);
    ClanRules::Tell(world, room.Clan, Msg::CCT_BattleResult, room.Host, text);
}

/// The line of a room that is gone: its id alone.
void TellRoomGone(World& world, const TeamRoom& room) {
    ClanRules::Tell(world, room.Clan, Msg::CCT_BattleResult, room.Host, std::to_string(room.Id));
}

Msg::ClanMatchRoomPlayerOut DepartureOf(const TeamRoom& room, PlayerId player) {
    Msg::ClanMatchRoomPlayerOut left;
    left.set_roomid(room.Id);
    left.set_playerid(player);
    return left;
}

/// Closes the room, and tells its clan as of its host's leaving, which drops it from every list and mark.
void Dissolve(World& world, const TeamRoom& room) {
    // The parameter may refer to the stored room, which Close removes, so the steps after it work
    // on a copy.
    const TeamRoom closed = room;
    TellClan(world, closed, DepartureOf(closed, closed.Host));
    world.Records.Rooms.Close(closed.Id);
    TellRoomGone(world, closed);
}

// A refusal leaves the answer untouched, so its success field stays false and no reason is given.
void Create(const Caller& caller, const Msg::CreateClanMatchRoomR& request, Msg::CreateClanMatchRoomA& answer) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const std::optional<ClanBattles::Period> period = ClanBattles::Running();
    const bool knownType = request.type() == GlobalRoom || request.type() == LocalRoom;
    if (!period || !knownType || !MayTakePart(caller)) {
        return;
    }
    // Must come before Open, so that the player is in one clan room at most. If he hosts another,
    // that one is dissolved for all its guests; if he is a guest, just his seat goes.
    LeaveClanRoom(world, me);
    TeamRoom& room = world.Records.Rooms.Open(me, ClanRecords::NumberOfPlayer(world.Records, me));
    room.Type = request.type();
    // Until EndsAt is set the room does not count as live. It is worked out from the opening time,
    // the configured life and the end of the running window.
    const int life = world.Data.Settings<Config::clan>()->battle_room_dur();
    const DateTime periodEnd = DateTime::FromUnixSeconds(period->End);
    room.EndsAt = ClanRoom::EndOf(DateTime::FromUnixSeconds(room.OpenedAt), life, periodEnd).UnixSeconds();
    answer.set_issucessful(true);
    answer.set_roomid(room.Id);
    // Sent once type and end are set, as the message copies the room's state. The chat line below
    // carries the host's name alone, not the pairs that PlayersOf makes.
    TellClan(world, room, MessageOf(world, room));
    TellRoomLine(world, room, Opened, caller.Player().name());
}

void Search(const Caller& caller, const Msg::SearchClanMatchRoomR&, Msg::SearchClanMatchRoomA& answer) {
    World& world = caller.Game;
    const std::int64_t clan = ClanRecords::NumberOfPlayer(world.Records, caller.Player().id());
    for (const TeamRoom& room : world.Records.Rooms.All()) {
        // The zero test gives a player without a clan an empty list. IsLive also hides rooms that
        // have run out but that EndClanRooms has not yet closed.
        if (clan != 0 && room.Clan == clan && IsLive(room)) {
            *answer.add_rooms() = MessageOf(world, room);
        }
    }
}

void Join(const Caller& caller, const Msg::JoinClanMatchRoomR& request, Msg::JoinClanMatchRoomA& answer) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    TeamRoom* room = OwnClansRoom(caller, request.roomid());
    if (room == nullptr || !MayTakePart(caller)) {
        answer.set_rlt(Msg::JoinClanMatchRoomA::Err_Other);
        return;
    }
    // Comes before the test for a full room, so a player already seated in a full one still gets
    // success. He gets no second seat and the clan no second notice.
    if (room->Holds(me)) {
        answer.set_rlt(Msg::JoinClanMatchRoomA::Success);
        return;
    }
    if (room->Seats.size() >= Seats) {
        answer.set_rlt(Msg::JoinClanMatchRoomA::Err_Full);
        return;
    }
    // Leaving the former room may close it and change the collection, so the pointer is fetched
    // again afterwards. The room joined can't be the one closed, because the caller was just found
    // not to sit in it.
    LeaveClanRoom(world, me);
    room = world.Records.Rooms.Find(request.roomid());
    world.Records.Rooms.Seat(*room, me).Stage = Seated;
    answer.set_rlt(Msg::JoinClanMatchRoomA::Success);
    Msg::ClanMatchRoomPlayerIn joined;
    joined.set_roomid(room->Id);
    *joined.mutable_player() = RoomSeatOf(world, me);
    TellClan(world, *room, joined);
}

void Leave(const Caller& caller, const Msg::LeaveClanMatchRoomR& request, Msg::LeaveClanMatchRoomA& answer) {
    const TeamRoom* room = caller.Game.Records.Rooms.Find(request.roomid());
    // OwnClansRoom is not used, as it would refuse a room whose time has run out and which a
    // player may still leave. Once the room waits or fights, the seats are fixed. Holds ties the
    // request to the caller's own room, since LeaveClanRoom takes no room id.
    if (room != nullptr && room->Clan != 0 && room->Battle == 0 && room->Holds(caller.Player().id())) {
        LeaveClanRoom(caller.Game, caller.Player().id());
        answer.set_issuccessful(true);
    }
}

/// A seated player who is not the host, in his clan's open room.
TeamRoom::Seat* GuestSeat(const Caller& caller, std::int64_t roomId, TeamRoom*& room) {
    // The room is handed back through the parameter even when there is no seat, so callers must
    // test the seat. Null covers the host as well, who can't change ship this way.
    room = OwnClansRoom(caller, roomId);
    const PlayerId me = caller.Player().id();
    if (room == nullptr || room->Host == me || !room->Holds(me)) {
        return nullptr;
    }
    // The search can't fail, as Holds has just found the player. The pointer is good until the
    // room's seats change.
    return &*std::ranges::find(room->Seats, me, &TeamRoom::Seat::Player);
}

void StartChange(const Caller& caller, const Msg::StartChangeBattleShipAndCapR& request,
                 Msg::StartChangeBattleShipAndCapA&) {
    TeamRoom* room = nullptr;
    TeamRoom::Seat* seat = GuestSeat(caller, request.roomid(), room);
    // A second start, or one after the change is done, is ignored without a notice.
    if (seat == nullptr || seat->Stage != Seated) {
        return;
    }
    seat->Stage = ChangingShip;
    Msg::NotifyStartChangeBattleShipAndCap started;
    started.set_roomid(room->Id);
    started.set_playerid(seat->Player);
    TellClan(caller.Game, *room, started);
}

void EndChange(const Caller& caller, const Msg::ChangeBattleShipAndCapR& request, Msg::ChangeBattleShipAndCapA&) {
    TeamRoom* room = nullptr;
    TeamRoom::Seat* seat = GuestSeat(caller, request.roomid(), room);
    // A change must have been started by StartChange; without it the request does nothing.
    if (seat == nullptr || seat->Stage != ChangingShip) {
        return;
    }
    seat->Stage = ChangedShip;
    // The seat's row is built anew at this point, so the clan gets the player as he is after the
    // change.
    Msg::NotifyChangeBattleShipAndCap changed;
    changed.set_roomid(room->Id);
    *changed.mutable_player() = RoomSeatOf(caller.Game, seat->Player);
    TellClan(caller.Game, *room, changed);
}

void StartMatch(const Caller& caller, const Msg::StartClanMatchR& request, Msg::StartClanMatchA& answer) {
    World& world = caller.Game;
    TeamRoom* room = OwnClansRoom(caller, request.roomid());
    const std::optional<ClanBattles::Period> period = ClanBattles::Running();
    // The window is tested again because it may have closed since the room was opened.
    if (room == nullptr || room->Host != caller.Player().id() || !period) {
        answer.set_rlt(Msg::StartClanMatchA::Other);
        return;
    }
    if (std::ssize(room->Seats) < LeastPlayers) {
        answer.set_rlt(Msg::StartClanMatchA::Err_InActive);
        return;
    }
    answer.set_rlt(Msg::StartClanMatchA::Success);
    // Until the battle opens, the room is out of the list and waits for its match.
    room->Battle = -1;
    // With Battle at -1 the room is no longer live, so nobody can join, talk or change ship in it,
    // and LeaveClanRoom and EndClanRooms pass it over. The seats therefore stay as they are while
    // the party waits.
    Msg::NotifyStartWaitingClanMatch waiting;
    waiting.set_roomid(room->Id);
    TellClan(world, *room, waiting);
    TellRoomLine(world, *room, Fighting, PlayersOf(world, *room));
    // The whole room goes to the matchmaker in one call, so that its players are queued together.
    std::vector<PlayerId> party;
    for (const TeamRoom::Seat& seat : room->Seats) {
        party.push_back(seat.Player);
    }
    world.Matching.JoinTogether(party);
}

void Talk(const Caller& caller, const Msg::ClanBattleChatTalkR& request, Msg::ClanBattleChatTalkA&) {
    const PlayerId me = caller.Player().id();
    TeamRoom* room = OwnClansRoom(caller, request.roomid());
    if (room == nullptr || !room->Holds(me) || !PlayerText::IsStorableLine(request.msg(), LongestLine)) {
        return;
    }
    Msg::ClanBattleChat line;
    // Numbers run from 1 by counting the lines kept: after four lines the next is 5. This holds as
    // long as no line is taken out of the room's chat.
    line.set_id(std::ssize(room->Chat) + 1);
    line.set_roomid(room->Id);
    line.set_senderid(me);
    line.set_msg(PlayerRows::SignatureOf(caller.Me) + "," + request.msg());
    // Just the id is kept, which is enough to count the lines. The text is pushed to the players
    // and not stored with the room.
    ChatLine kept;
    kept.set_id(line.id());
    room->Chat.push_back(kept);
    // Goes to the seated players, the sender among them, and not to the rest of the clan.
    for (const TeamRoom::Seat& seat : room->Seats) {
        Pushes::ToPlayer(caller.Game, seat.Player, line);
    }
}

void SendWindow(const Caller&, const Msg::GetBattleActiveInfoR&, Msg::GetBattleActiveInfoA& answer) {
    ClanBattles::Fill(answer);
}

/// Pays the room's players, scores them in the clan match of the room's window, and tells the clan how it went.
bool HasWon(const TeamRoom& room, const BattlePlan& plan, const Msg::GameOver& result) {
    // The host's team stands for the whole room. If he is missing from the roster, the room counts
    // as having lost.
    const auto host = std::ranges::find(plan.Roster, room.Host, &Msg::PVPPlayer::id);
    return host != plan.Roster.end() && host->teamid() == result.winteam();
}

// The amount for each player, not for the room. Both the result screen and the payment take it
// from here, so the two agree.
int GemsOf(const World& world, const TeamRoom& room, const BattlePlan& plan, const Msg::GameOver& result) {
    const auto settings = world.Data.Settings<Config::clan>();
    return HasWon(room, plan, result) ? settings->clan_battle_win_gem() : settings->clan_battle_lose_gem();
}

/// The clan rooms that fought in that battle: two clans' rooms may have been matched into one.
std::vector<TeamRoom> RoomsOfBattle(const World& world, const BattlePlan& plan) {
    // Copies are returned because settling closes the rooms, which would disturb a walk over the
    // stored ones.
    std::vector<TeamRoom> fought;
    std::ranges::copy_if(world.Records.Rooms.All(), std::back_inserter(fought),
                         [&](const TeamRoom& room) { return room.Clan != 0 && room.Battle == plan.RoomId; });
    return fought;
}

void SettleOneClanRoom(World& world, const TeamRoom& room, const BattlePlan& plan, const Msg::GameOver& result) {
    // Closing first means that settling the same battle again finds no room and pays nobody twice.
    // The parameter is one of the copies, so it stays readable.
    world.Records.Rooms.Close(room.Id);
    const bool won = HasWon(room, plan, result);
    const int gems = GemsOf(world, room, plan, result);
    // Each seated player is paid, but the match counts just for those with a record in the result.
    // The room's opening time goes along, so a battle that ends after its window still belongs to
    // that window.
    for (const TeamRoom::Seat& seat : room.Seats) {
        world.Players.Edit(seat.Player, [&](Account& account) {
            Wallet(world.Data, world.Random, account).Grant(Reward::Of(Currency::Gems, gems));
        });
        const auto record = std::ranges::find(result.records(), seat.Player, &Msg::BattleRecord::playerid);
        if (record != result.records().end()) {
            EventMatches::CountClanBattle(world, room.OpenedAt, plan, result, *record);
        }
    }
    // The clan may have been removed during the battle; its players have their gems by now and
    // just the chat line is dropped.
    if (world.Records.Clans.Find(room.Clan) != nullptr) {
        TellRoomLine(world, room, won ? Won : Lost, PlayersOf(world, room));
    }
}

} // namespace

// Does nothing for a player in no room, in a room that is no clan room, or in one that waits or
// fights. Create, Join and Release can thus call it without checking.
void LeaveClanRoom(World& world, PlayerId player) {
    TeamRoom* room = world.Records.Rooms.RoomOf(player);
    if (room == nullptr || room->Clan == 0 || room->Battle != 0) {
        return;
    }
    // The room has no other host to pass to, so it closes for everybody when he goes.
    if (room->Host == player) {
        Dissolve(world, *room);
        return;
    }
    // The notice is built while the room is unchanged, before the seat is given up.
    TellClan(world, *room, DepartureOf(*room, player));
    world.Records.Rooms.Leave(player);
}

void EndClanRooms(World& world) {
    std::vector<TeamRoom> ended;
    // Gathered as copies first, since Dissolve removes rooms from the collection walked here.
    // Rooms that wait or fight are kept past their end, as their battle has still to be settled.
    std::ranges::copy_if(world.Records.Rooms.All(), std::back_inserter(ended), [](const TeamRoom& room) {
        return room.Clan != 0 && room.Battle == 0 && room.EndsAt <= WorldClock::Now();
    });
    for (const TeamRoom& room : ended) {
        Dissolve(world, room);
    }
}

// Writes the amounts into the result and pays nothing. It has to run before SettleClanRoom, which
// closes the rooms looked up here.
void ShowClanRoomGems(const World& world, const BattlePlan& plan, Msg::GameOver& result) {
    for (const TeamRoom& room : RoomsOfBattle(world, plan)) {
        const int gems = GemsOf(world, room, plan, result);
        for (Msg::BattleRecord& record : *result.mutable_records()) {
            // Two clans' rooms can share a battle, so each record takes the amount of the room its
            // player sits in. With 30 for a win and 10 for a loss, one side shows 30 and the other
            // 10.
            if (room.Holds(record.playerid())) {
                record.set_clanbattlerewardgem(gems);
            }
        }
    }
}

void SettleClanRoom(World& world, const BattlePlan& plan, const Msg::GameOver& result) {
    for (const TeamRoom& room : RoomsOfBattle(world, plan)) {
        SettleOneClanRoom(world, room, plan, result);
    }
}

void AddClanRoomRequests(Router& router) {
    router.Add(Create);
    router.Add(Search);
    router.Add(Join);
    router.Add(Leave);
    router.Add(StartChange);
    router.Add(EndChange);
    router.Add(StartMatch);
    router.Add(Talk);
    router.Add(SendWindow);
}

} // namespace Server
