/*
 * Sends the requests for two kinds of rooms, team battles and clan matches: creating, joining,
 * leaving, changing ships, chatting and starting. Most methods are plain round trips that keep
 * nothing and hand the answer, its result or nothing to the caller, who has to act on a refusal.
 * SearchClanMatchRoom is the one that stores data: it rebuilds GameData::ClanMatchRooms and then
 * raises an event for an active guild battle. CreateClanMatchRoom also reports its success to
 * AttributionMgr.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/AttributionMgr.h"
#include "net/Hotfix.h"
#include "net/requests/Merging.h"

Task<Msg::CreateTeamBattleRoomA> MainClient::CreateTeamBattle() {
    PATCH_POINT(MainClient::CreateTeamBattle);
    co_return co_await DoRequestEasy(Msg::CreateTeamBattleRoomR());
}

Task<Msg::JoinTeamBattleRoomA> MainClient::JoinTeamBattle(int64_t roomId) {
    PATCH_POINT(MainClient::JoinTeamBattle, roomId);
    Msg::JoinTeamBattleRoomR request;
    request.set_roomid(roomId);
    co_return co_await DoRequestEasy(request);
}

// False means that the server did not confirm the leaving, so the caller should not take the
// player out of the room on its own account.
Task<bool> MainClient::LeaveTeamBattleRoom(int64_t roomId) {
    PATCH_POINT(MainClient::LeaveTeamBattleRoom, roomId);
    Msg::LeaveTeamBattleRoomR request;
    request.set_roomid(roomId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.issuccessful();
}

// The request names a player and not a room, so the caller needs no room id here.
// InviteJoinTeamBattleRoom works the same way.
Task<Msg::ApplyJoinTeamBattleRoomA::Rlt> MainClient::ApplyJoinTeamBattleRoom(int64_t playerId) {
    PATCH_POINT(MainClient::ApplyJoinTeamBattleRoom, playerId);
    Msg::ApplyJoinTeamBattleRoomR request;
    request.set_playerid(playerId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::InviteJoinTeamBattleRoomA::Rlt> MainClient::InviteJoinTeamBattleRoom(int64_t playerId) {
    PATCH_POINT(MainClient::InviteJoinTeamBattleRoom, playerId);
    Msg::InviteJoinTeamBattleRoomR request;
    request.set_playerid(playerId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

// The answer is awaited but dropped, so the caller learns that the exchange has ended and not what
// the server decided. CheckTeamBattleState is the call that returns an answer about the state.
Task<> MainClient::ChangeTeamBattleState(bool isReady, int64_t roomId) {
    PATCH_POINT(MainClient::ChangeTeamBattleState, isReady, roomId);
    Msg::ChangeTeamBattleStateR request;
    request.set_isready(isReady);
    request.set_roomid(roomId);
    co_await DoRequestEasy(request);
}

Task<Msg::StartTeamBattleA::Rlt> MainClient::StartTeamBattle(int64_t roomId) {
    PATCH_POINT(MainClient::StartTeamBattle, roomId);
    Msg::StartTeamBattleR request;
    request.set_roomid(roomId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::CheckTeamBattleStateA> MainClient::CheckTeamBattleState(int64_t roomId) {
    PATCH_POINT(MainClient::CheckTeamBattleState, roomId);
    Msg::CheckTeamBattleStateR request;
    request.set_roomid(roomId);
    co_return co_await DoRequestEasy(request);
}

Task<> MainClient::TeamBattleTalk(std::string msg, int64_t roomId) {
    PATCH_POINT(MainClient::TeamBattleTalk, msg, roomId);
    Msg::TeamBattleChatTalkR request;
    request.set_msg(msg);
    request.set_roomid(roomId);
    co_await DoRequestEasy(request);
}

Task<> MainClient::SearchClanMatchRoom() {
    PATCH_POINT(MainClient::SearchClanMatchRoom);
    const auto answer = co_await DoRequestEasy(Msg::SearchClanMatchRoomR());
    // The old rooms are dropped after the await, so they remain readable while the request is
    // under way. A room that the answer no longer lists disappears.
    GameData::ClanMatchRooms.clear();
    for (const Msg::ClanMatchRoom& message : answer.rooms()) {
        // Each room is parsed in a step of its own, so that a damaged one does not cost the rest.
        // The right side of the assignment is evaluated first, so a ParseFrom that throws leaves
        // no empty entry under the room's id. Of two messages with the same id the later one
        // stands.
        SkipIfDamaged("a clan match room",
                      [&] { GameData::ClanMatchRooms[message.roomid()] = MyClanMatchRoom::ParseFrom(message); });
    }
    // Raised after the loop, so that handlers find the finished list. An answer without rooms
    // raises it as well, and then the list is empty.
    if (Presence::GuildBattle.Active()) {
        Presence::GuildBattle.Init.Raise(true);
    }
}

Task<bool> MainClient::CreateClanMatchRoom(int mode) {
    PATCH_POINT(MainClient::CreateClanMatchRoom, mode);
    Msg::CreateClanMatchRoomR request;
    request.set_type(mode);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.issucessful()) {
        // Sent on success alone, so that refused attempts are not counted as created teams.
        AttributionMgr::SendEvent(AttributionMgr::GuildTeamCreate);
    }
    co_return answer.issucessful();
}

Task<Msg::JoinClanMatchRoomA::Rlt> MainClient::JoinClanMatchRoom(int64_t id) {
    PATCH_POINT(MainClient::JoinClanMatchRoom, id);
    Msg::JoinClanMatchRoomR request;
    request.set_roomid(id);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<bool> MainClient::LeaveClanMatchRoom(int64_t id) {
    PATCH_POINT(MainClient::LeaveClanMatchRoom, id);
    Msg::LeaveClanMatchRoomR request;
    request.set_roomid(id);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.issuccessful();
}

Task<> MainClient::StartChangeBattleShipAndCap(int64_t id) {
    PATCH_POINT(MainClient::StartChangeBattleShipAndCap, id);
    Msg::StartChangeBattleShipAndCapR request;
    request.set_roomid(id);
    co_await DoRequestEasy(request);
}

// Pairs with StartChangeBattleShipAndCap. The message for the end is ChangeBattleShipAndCapR,
// without a word for the end in its name, so the two requests are easy to mix up.
Task<> MainClient::EndChangeBattleShipAndCap(int64_t id) {
    PATCH_POINT(MainClient::EndChangeBattleShipAndCap, id);
    Msg::ChangeBattleShipAndCapR request;
    request.set_roomid(id);
    co_await DoRequestEasy(request);
}

Task<Msg::StartClanMatchA::Rlt> MainClient::StartClanMatch(int64_t id, bool isLimit) {
    PATCH_POINT(MainClient::StartClanMatch, id, isLimit);
    Msg::StartClanMatchR request;
    request.set_roomid(id);
    request.set_islimit(isLimit);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<> MainClient::ClanBattleTalk(std::string msg) {
    PATCH_POINT(MainClient::ClanBattleTalk, msg);
    Msg::ClanBattleChatTalkR request;
    request.set_msg(msg);
    // Unlike TeamBattleTalk, this takes the room from GameData, so ClanMatchRoomId must already
    // hold the player's room when the message is built.
    request.set_roomid(GameData::ClanMatchRoomId);
    co_await DoRequestEasy(request);
}
