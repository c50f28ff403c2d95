// Team battle rooms: a host and up to four others whose trophies lie in the band of the host's, who ready
// themselves, talk, and sail into one match when the host starts. The host's leaving ends the room.

#include "rules/TeamBand.h"
#include "server/WorldClock.h"
#include "server/battle/BattleServer.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ChatRecords.h"
#include "server/world/PlayerRows.h"
#include "server/world/PlayerText.h"
#include "server/world/Pushes.h"

#include <fmt/format.h>

namespace Server {
namespace {

// The host's own seat counts, so four guests fill a room.
constexpr std::size_t Seats = 5;
// Limits the text that a player sends; the signature that `RoomTalk` puts before it is not
// counted.
constexpr std::size_t LongestLine = 100;
/// How long a seat waits for a player whose link was cut.
constexpr std::int64_t SeatKeptSeconds = 30;

// Lists the seated players in seat order, without `except`. The default 0 leaves nobody out, as
// long as no player has the id 0. The result is a copy, so it stays valid while seats are freed or
// the room is closed.
std::vector<PlayerId> MembersOf(const TeamRoom& room, PlayerId except = 0) {
    std::vector<PlayerId> members;
    for (const TeamRoom::Seat& seat : room.Seats) {
        if (seat.Player != except) {
            members.push_back(seat.Player);
        }
    }
    return members;
}

Msg::Player4ClanMatch SeatedOf(const Account& account) {
    Msg::Player4ClanMatch row;
    const Msg::Player& player = account.player();
    row.set_id(player.id());
    row.set_name(player.name());
    row.set_region(player.region());
    row.set_nowship(player.nowship());
    row.set_nowcaptain(player.nowcaptain());
    row.set_score(player.score());
    // If the ship sailed now is not among the account's ships, the ship fields keep their defaults
    // and the rest of the row is still sent.
    if (const Msg::Ship* ship = FindById(account.ships(), player.nowship())) {
        row.set_shiplv(ship->lv());
        row.set_shipgrade(ship->grade());
        row.set_armoractive(ship->armoractive());
        row.set_cannonactive(ship->cannonactive());
        row.set_torpedoactive(ship->torpedoactive());
        row.set_hornsactive(ship->hornsactive());
    }
    return row;
}

/// The players in seat order and their readiness, "1" for ready, joined by commas; the host counts as ready.
template <class Answer>
void DescribeRoom(const World& world, const TeamRoom& room, Answer& answer) {
    std::vector<std::string> states;
    for (const TeamRoom::Seat& seat : room.Seats) {
        *answer.add_players() = RoomSeatOf(world, seat.Player);
        // With a host, a ready guest and an unready one, seated in that order, the states read
        // "1,1,0". They match the players by position, so both lists must grow in the same pass.
        states.emplace_back(seat.Ready || seat.Player == room.Host ? "1" : "0");
    }
    answer.set_states(fmt::format("{}", fmt::join(states, ",")));
}

// Measures the guest's score against the band of the host's score, not the other way round. An
// unknown host or guest is refused before either account is read.
bool Admits(const World& world, const TeamRoom& room, PlayerId player) {
    const Account* host = world.Players.Find(room.Host);
    const Account* guest = world.Players.Find(player);
    return host != nullptr && guest != nullptr &&
           TeamBand::Of(world.Data, host->player().score()).Admits(guest->player().score());
}

/// Takes the player out of his team room, telling the others; a host's leaving ends it for all.
void LeaveRoom(World& world, PlayerId player) {
    // Players without a room and those in a clan's room are left alone, so callers need not check
    // first.
    TeamRoom* room = world.Records.Rooms.RoomOf(player);
    if (room == nullptr || room->Clan != 0) {
        return;
    }
    Msg::NotifyLeaveTeamBattleRoom left;
    left.set_playerid(player);
    // The others, the host's role and the room's id are read before `Leave`, which changes the
    // room that they come from.
    const std::vector<PlayerId> others = MembersOf(*room, player);
    const bool wasHost = room->Host == player;
    const std::int64_t id = room->Id;
    world.Records.Rooms.Leave(player);
    Pushes::ToPlayers(world, others, left);
    // If host 7 leaves guests 8 and 9, both are told that 7 left, then both are unseated and the
    // room is closed. No further message announces the closing, so the host's id in that one push
    // has to tell them.
    if (wasHost) {
        for (const PlayerId other : others) {
            world.Records.Rooms.Leave(other);
        }
        world.Records.Rooms.Close(id);
    }
}

void CreateRoom(const Caller& caller, const Msg::CreateTeamBattleRoomR&, Msg::CreateTeamBattleRoomA& answer) {
    const PlayerId me = caller.Player().id();
    // A player sits in one team room at a time. If he hosted the old one, this ends it for its
    // guests too.
    LeaveRoom(caller.Game, me);
    const TeamRoom& room = caller.Game.Records.Rooms.Open(me);
    answer.set_roomid(room.Id);
    *answer.mutable_player() = RoomSeatOf(caller.Game, me);
}

void JoinRoom(const Caller& caller, const Msg::JoinTeamBattleRoomR& request, Msg::JoinTeamBattleRoomA& answer) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    TeamRoom* room = world.Records.Rooms.Find(request.roomid());
    // A clan's room and one already in battle are answered like a room that no longer exists.
    if (room == nullptr || room->Clan != 0 || room->Battle != 0) {
        answer.set_rlt(Msg::JoinTeamBattleRoomA::Err_HasDestroy);
        return;
    }
    // A player who already holds a seat passes even when the room is full, so that he can ask
    // again and get the room's present state. The score is still tested for him below.
    if (!room->Holds(me) && room->Seats.size() >= Seats) {
        answer.set_rlt(Msg::JoinTeamBattleRoomA::Err_Full);
        return;
    }
    if (!Admits(world, *room, me)) {
        answer.set_rlt(Msg::JoinTeamBattleRoomA::Err_Score);
        return;
    }
    if (!room->Holds(me)) {
        LeaveRoom(world, me);
        // Leaving the old room changes the room records, so the pointer is fetched anew. The
        // wanted room is still there: `LeaveRoom` closes only a room that the player hosted, and
        // he holds no seat in this one.
        room = world.Records.Rooms.Find(request.roomid());
        world.Records.Rooms.Seat(*room, me);
        Msg::NotifyJoinTeamBattleRoom joined;
        *joined.mutable_player() = RoomSeatOf(world, me);
        // Only the others get the push; the newcomer gets the whole room in his answer.
        Pushes::ToPlayers(world, MembersOf(*room, me), joined);
    }
    answer.set_rlt(Msg::JoinTeamBattleRoomA::Success);
    DescribeRoom(world, *room, answer);
}

void CheckRoom(const Caller& caller, const Msg::CheckTeamBattleStateR& request, Msg::CheckTeamBattleStateA& answer) {
    const TeamRoom* room = caller.Game.Records.Rooms.Find(request.roomid());
    // Someone without a seat gets the same answer as for a room that is gone, and so learns
    // nothing of its players.
    if (room == nullptr || !room->Holds(caller.Player().id())) {
        answer.set_rlt(Msg::CheckTeamBattleStateA::Err_HasDestroy);
    } else if (room->Battle != 0 || caller.Game.Battles.RoomOf(caller.Player().id()) != nullptr) {
        answer.set_rlt(Msg::CheckTeamBattleStateA::Err_HasInBattle);
    } else {
        answer.set_rlt(Msg::CheckTeamBattleStateA::Success);
        DescribeRoom(caller.Game, *room, answer);
    }
}

void ChangeReadiness(const Caller& caller, const Msg::ChangeTeamBattleStateR& request, Msg::ChangeTeamBattleStateA&) {
    const PlayerId me = caller.Player().id();
    TeamRoom* room = caller.Game.Records.Rooms.Find(request.roomid());
    // The host is turned away because `DescribeRoom` and `StartRoom` count him as ready whatever
    // his seat says.
    if (room == nullptr || !room->Holds(me) || room->Host == me) {
        return;
    }
    // `Seat` is also how `JoinRoom` adds a player, so `Holds` must be tested before it is used
    // here to reach an existing seat.
    caller.Game.Records.Rooms.Seat(*room, me).Ready = request.isready();
    Msg::NotifyPlayerTeamBattleState changed;
    changed.set_playerid(me);
    changed.set_isready(request.isready());
    // The sender is among the receivers; his own answer carries nothing.
    Pushes::ToPlayers(caller.Game, MembersOf(*room), changed);
}

void StartRoom(const Caller& caller, const Msg::StartTeamBattleR& request, Msg::StartTeamBattleA& answer) {
    World& world = caller.Game;
    TeamRoom* room = world.Records.Rooms.Find(request.roomid());
    // A guest who tries to start gets the same answer as for a missing room.
    if (room == nullptr || room->Host != caller.Player().id()) {
        answer.set_rlt(Msg::StartTeamBattleA::Err_HasDestroy);
        return;
    }
    // A host alone in his room passes, as his is the only seat and needs no readiness.
    const bool allReady = std::ranges::all_of(
        room->Seats, [&](const TeamRoom::Seat& seat) { return seat.Ready || seat.Player == room->Host; });
    if (!allReady) {
        answer.set_rlt(Msg::StartTeamBattleA::Err_HasUnReady);
        return;
    }
    answer.set_rlt(Msg::StartTeamBattleA::Success);
    Msg::NotifyStartWaitingTeamBattle waiting;
    waiting.set_roomid(room->Id);
    // The wait is announced, to the host as well, before the players are queued, so the notice
    // goes out ahead of anything that queueing may set off.
    Pushes::ToPlayers(world, MembersOf(*room), waiting);
    // The whole room is queued in one call, as a group, and not player by player.
    world.Matching.JoinTogether(MembersOf(*room));
}

void LeaveRoomRequest(const Caller& caller, const Msg::LeaveTeamBattleRoomR&, Msg::LeaveTeamBattleRoomA& answer) {
    LeaveRoom(caller.Game, caller.Player().id());
    // True also when the caller had no team room to leave.
    answer.set_issuccessful(true);
}

void RoomTalk(const Caller& caller, const Msg::TeamBattleChatTalkR& request, Msg::TeamBattleChatTalkA&) {
    const PlayerId me = caller.Player().id();
    TeamRoom* room = caller.Game.Records.Rooms.Find(request.roomid());
    // A line from someone without a seat, or one that may not be stored, is dropped without an
    // error.
    if (room == nullptr || !room->Holds(me) || !PlayerText::IsStorableLine(request.msg(), LongestLine)) {
        return;
    }
    // The room keeps its chat in another container than the one `Append` works on, so the lines
    // are copied out, extended and written back whole. Without the write-back the new line would
    // be pushed but not kept.
    google::protobuf::RepeatedPtrField<ChatLine> lines(room->Chat.begin(), room->Chat.end());
    // The stored text is the sender's signature, a comma and his message; the push below sends the
    // same text.
    const ChatLine line = ChatRecords::Append(lines, me, PlayerRows::SignatureOf(caller.Me) + "," + request.msg());
    room->Chat.assign(lines.begin(), lines.end());
    Msg::TeamBattleChat sent;
    sent.set_id(line.id());
    sent.set_roomid(room->Id);
    sent.set_senderid(me);
    sent.set_msg(line.text());
    Pushes::ToPlayers(caller.Game, MembersOf(*room), sent);
}

// Anyone seated in a team room may invite, not just its host. The guest must be online and sit in
// no room at all, a clan's included. An invitation reserves no seat: `JoinRoom` makes its own
// tests when the guest comes.
void Invite(const Caller& caller, const Msg::InviteJoinTeamBattleRoomR& request,
            Msg::InviteJoinTeamBattleRoomA& answer) {
    World& world = caller.Game;
    const TeamRoom* room = world.Records.Rooms.RoomOf(caller.Player().id());
    const PlayerId guest = request.playerid();
    if (room == nullptr || room->Clan != 0 || world.Players.Find(guest) == nullptr) {
        answer.set_rlt(Msg::InviteJoinTeamBattleRoomA::Other);
    } else if (world.SessionOf(guest) == nullptr) {
        answer.set_rlt(Msg::InviteJoinTeamBattleRoomA::Err_HasOff);
    } else if (world.Records.Rooms.RoomOf(guest) != nullptr) {
        answer.set_rlt(Msg::InviteJoinTeamBattleRoomA::Err_HasJoinTeam);
    } else if (!Admits(world, *room, guest)) {
        answer.set_rlt(Msg::InviteJoinTeamBattleRoomA::Err_Score);
    } else {
        Msg::NotifyInviteJoinTeamBattleRoom invitation;
        invitation.set_roomid(room->Id);
        invitation.set_playername(caller.Player().name());
        Pushes::ToPlayer(world, guest, invitation);
        answer.set_rlt(Msg::InviteJoinTeamBattleRoomA::Success);
    }
}

void Apply(const Caller& caller, const Msg::ApplyJoinTeamBattleRoomR& request, Msg::ApplyJoinTeamBattleRoomA& answer) {
    World& world = caller.Game;
    // The request names a player, who may be any of the room's members; the application goes to
    // the host all the same.
    const TeamRoom* room = world.Records.Rooms.RoomOf(request.playerid());
    if (room == nullptr) {
        answer.set_rlt(Msg::ApplyJoinTeamBattleRoomA::Err_HasDestroy);
    } else if (room->Clan != 0) {
        answer.set_rlt(Msg::ApplyJoinTeamBattleRoomA::Err_ClanMatch);
    } else if (room->Seats.size() >= Seats) {
        answer.set_rlt(Msg::ApplyJoinTeamBattleRoomA::Err_Full);
    } else {
        // This only tells the host who asks. Seating, and the test of the score, are left to
        // `JoinRoom`.
        Msg::NotifyApplyJoinTeamBattleRoom application;
        application.set_playerid(caller.Player().id());
        application.set_playername(caller.Player().name());
        Pushes::ToPlayer(world, room->Host, application);
        answer.set_rlt(Msg::ApplyJoinTeamBattleRoomA::Success);
    }
}

} // namespace

Msg::Player4ClanMatch RoomSeatOf(const World& world, PlayerId id) {
    const Account* account = world.Players.Find(id);
    // An unknown player still gives a row, with just his id, so that `DescribeRoom` keeps one row
    // for each state.
    if (account == nullptr) {
        Msg::Player4ClanMatch row;
        row.set_id(id);
        return row;
    }
    return SeatedOf(*account);
}

bool CancelTeamWait(World& world, PlayerId player) {
    const TeamRoom* room = world.Records.Rooms.RoomOf(player);
    if (room == nullptr || room->Clan != 0 || room->Host != player) {
        return false;
    }
    // The host is taken out of the queue with the rest but not sent the push below; he has the
    // return value. Seats and readiness stay as they are, so the room can start again.
    for (const PlayerId member : MembersOf(*room)) {
        world.Matching.Leave(member);
    }
    Msg::NotifyHostCancelTeamBattle cancelled;
    cancelled.set_roomid(room->Id);
    Pushes::ToPlayers(world, MembersOf(*room, player), cancelled);
    return true;
}

void FreeLostSeats(World& world) {
    // The lost are gathered first, because `LeaveRoom` frees seats and closes rooms, which must
    // not happen while they are being walked through.
    std::vector<PlayerId> lost;
    for (const TeamRoom& room : world.Records.Rooms.All()) {
        for (const TeamRoom::Seat& seat : room.Seats) {
            const Account* account = world.Players.Find(seat.Player);
            // Someone last seen at second 1000 keeps his seat at 1029 and loses it at 1030.
            // Players with a session, seats in clan rooms and unknown accounts are passed over.
            const bool gone = room.Clan == 0 && world.SessionOf(seat.Player) == nullptr && account != nullptr &&
                              WorldClock::Now() - account->last_seen() >= SeatKeptSeconds;
            if (gone) {
                lost.push_back(seat.Player);
            }
        }
    }
    for (const PlayerId player : lost) {
        // If a host and his guest are both lost and the host comes first, his leaving already ends
        // the room; the guest's turn then finds no room and does nothing.
        LeaveRoom(world, player);
    }
}

void TellRoomOfChange(const Caller& caller) {
    const TeamRoom* room = caller.Game.Records.Rooms.RoomOf(caller.Player().id());
    // Does nothing outside a team room, so it can be called after any change of ship or captain.
    if (room == nullptr || room->Clan != 0) {
        return;
    }
    Msg::NotifyTeamBattleRoomPlayerChange changed;
    *changed.mutable_player() = SeatedOf(caller.Me);
    Pushes::ToPlayers(caller.Game, MembersOf(*room), changed);
}

void AddRoomRequests(Router& router) {
    router.Add(CreateRoom);
    router.Add(JoinRoom);
    router.Add(CheckRoom);
    router.Add(ChangeReadiness);
    router.Add(StartRoom);
    router.Add(LeaveRoomRequest);
    router.Add(RoomTalk);
    router.Add(Invite);
    router.Add(Apply);
}

} // namespace Server
