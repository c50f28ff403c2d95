/*
 * Brings the player into battles and keeps the list of event matches. The ways into a battle go
 * through `StoreBattleEntry`, which writes the server address, mode, map and room to `GameData`;
 * each caller then sets the flags that tell a fresh battle from a resumed one. `InBattle` is the
 * one that can turn `IsReconnectBattle` on. The rank methods take a position in
 * `GameData::ActiveMatchList`, so that list must be fetched before them.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

// Works for each answer type that offers these five getters. It sets no flags, so a new way into a
// battle has to set `IsReconnectBattle` itself or it inherits the value of the battle before.
template <class Answer>
void StoreBattleEntry(const Answer& answer) {
    GameData::PVPServerHost = answer.pvphost();
    GameData::PVPServerPort = answer.pvpport();
    GameData::Mode = answer.mode();
    GameData::MapID = answer.mapid();
    GameData::RoomID = answer.roomid();
}

/// By id, since the list may have been fetched anew while the request was under way.
template <class Standing>
void RefreshStanding(int64_t matchId, const Standing& own) {
    for (const Shared<MyActiveMatchInfo>& match : GameData::ActiveMatchList) {
        if (match->matchId == matchId && match->selfRank != own.rank()) {
            match->selfRank = own.rank();
            match->selfPoint = own.weekscore();
        }
    }
}

} // namespace

Task<> MainClient::JoinMatch(int mode) {
    PATCH_POINT(MainClient::JoinMatch, mode);
    Msg::JoinMatchR request;
    request.set_mode(mode);
    const auto merge = [](const Msg::JoinMatchA& answer) {
        StoreBattleEntry(answer);
        GameData::IsModeGuide = answer.needguide();
        GameData::IsReconnectBattle = false;
    };
    co_await DoRequest(request, merge);
}

Task<> MainClient::JoinTrainingMatch() {
    PATCH_POINT(MainClient::JoinTrainingMatch);
    const auto merge = [](const Msg::JoinNewFightMatchA& answer) {
        StoreBattleEntry(answer);
        GameData::IsReconnectBattle = false;
    };
    co_await DoRequest(Msg::JoinNewFightMatchR(), merge);
}

// Asks whether a battle is still running and returns true if the player should go back to it. The
// entry data is stored in either case, so without a battle `RoomID` becomes 0.
Task<bool> MainClient::InBattle() {
    PATCH_POINT(MainClient::InBattle);
    const auto merge = [](const Msg::InBattleA& answer) {
        StoreBattleEntry(answer);
        GameData::IsModeGuide = answer.needguide();
    };
    const auto answer = co_await DoRequest(Msg::InBattleR(), merge);
    // Room 0 stands for no battle, and rooms listed in `BadRooms` are not joined again. Room 17
    // gives true if it is not on that list and false if it is.
    const bool rejoin = answer.roomid() != 0 && std::ranges::count(GameData::BadRooms, answer.roomid()) == 0;
    if (rejoin) {
        GameData::IsReconnectBattle = true;
        // Starts a report of its own and does not wait for it, so the return to the battle is not
        // held up.
        PlayerActionToS(GameConfig::PAT_ReLoginInBattle);
    }
    co_return rejoin;
}

Task<Msg::CancelBattleA::Rlt> MainClient::CancelBattle(int64_t playerId, int64_t roomId) {
    PATCH_POINT(MainClient::CancelBattle, playerId, roomId);
    Msg::CancelBattleR request;
    request.set_playerid(playerId);
    request.set_roomid(roomId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::CheckGameOverA> MainClient::CheckGameOver() {
    PATCH_POINT(MainClient::CheckGameOver);
    co_return co_await DoRequestEasy(Msg::CheckGameOverR());
}

// A notification with no answer to wait for, unlike `CheckGameOver`, which returns what the server
// replies.
void MainClient::SendCheckGameOverN() {
    PATCH_POINT_CALL(MainClient::SendCheckGameOverN);
    Send(Msg::CheckGameOverN());
}

Task<> MainClient::BeginTraining(int shipId, int captainId) {
    PATCH_POINT(MainClient::BeginTraining, shipId, captainId);
    Msg::BeginTrainingR request;
    request.set_shipid(shipId);
    request.set_captainid(captainId);
    const auto answer = co_await DoRequestEasy(request);
    StoreBattleEntry(answer);
    GameData::IsReconnectBattle = false;
    // The flags are set as a group, so that a training after a guild battle, for example, does not
    // keep `IsGuildBattle` from it.
    GameData::IsTraning2 = true;
    GameData::IsTraning = false;
    GameData::IsGuildBattle = false;
    GameData::BattleMode = GameConfig::BM_Normal;
}

Task<> MainClient::ReportPlayer(int64_t id, int64_t roomId) {
    PATCH_POINT(MainClient::ReportPlayer, id, roomId);
    Msg::ReportPlayerR request;
    request.set_playerid(id);
    request.set_roomid(roomId);
    co_await DoRequestEasy(request);
}

Task<> MainClient::ActiveMatchList() {
    PATCH_POINT(MainClient::ActiveMatchList);
    const auto answer = co_await DoRequestEasy(Msg::ActiveMatchListR());
    // Cleared after the await, so the old list stays available while the request is under way.
    GameData::ActiveMatchList.clear();
    for (const Msg::ActiveMatchInfo& match : answer.matchlist()) {
        // A damaged match is left out and the later ones move up. If the second of three is
        // damaged, the third ends up at index 1, so positions in this list need not match those in
        // the answer.
        SkipIfDamaged("an event match",
                      [&] { GameData::ActiveMatchList.push_back(MyActiveMatchInfo::ParseFrom(match)); });
    }
}

Task<Msg::StartActiveMatchA::Rlt> MainClient::StartActiveMatch(int type, std::string shipIds, std::string captainIds) {
    PATCH_POINT(MainClient::StartActiveMatch, type, shipIds, captainIds);
    Msg::StartActiveMatchR request;
    request.set_matchtype(type);
    request.set_shipids(shipIds);
    request.set_captainids(captainIds);
    const auto answer = co_await DoRequestEasy(request);
    // On another verdict the stored battle entry and its flags stay as they were, and the caller
    // decides by the returned value.
    if (answer.rlt() == Msg::StartActiveMatchA::Success) {
        StoreBattleEntry(answer);
        GameData::IsModeGuide = false;
        GameData::IsReconnectBattle = false;
    }
    co_return answer.rlt();
}

Task<Msg::ActiveMatchRewardInfoA> MainClient::ActiveMatchRewardInfo(int64_t matchId) {
    PATCH_POINT(MainClient::ActiveMatchRewardInfo, matchId);
    Msg::ActiveMatchRewardInfoR request;
    request.set_matchid(matchId);
    co_return co_await DoRequestEasy(request);
}

Task<Msg::ReceiveActiveMatchRewardA::Rlt> MainClient::ReceiveActiveMatchReward(int64_t matchId) {
    PATCH_POINT(MainClient::ReceiveActiveMatchReward, matchId);
    Msg::ReceiveActiveMatchRewardR request;
    request.set_matchid(matchId);
    const auto answer = co_await DoRequestEasy(request);
    // Balances are merged before the verdict is returned and without testing it, so the caller
    // finds them up to date.
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::ActiveMatchRankA> MainClient::GetActiveMatchRank(int index) {
    PATCH_POINT(MainClient::GetActiveMatchRank, index);
    Msg::ActiveMatchRankR request;
    // The position is turned into an id before the request pauses. By the time the answer comes, a
    // new fetch may have put another match at `index`, which is why the id is later read from the
    // request.
    request.set_matchid(GameData::ActiveMatchList.at(index)->matchId);
    auto answer = co_await DoRequestEasy(request);
    RefreshStanding(request.matchid(), answer.selfinfo());
    co_return answer;
}

Task<Msg::ActiveMatchRankClansA> MainClient::GetActiveMatchRankClans(int index) {
    PATCH_POINT(MainClient::GetActiveMatchRankClans, index);
    Msg::ActiveMatchRankClansR request;
    request.set_matchid(GameData::ActiveMatchList.at(index)->matchId);
    auto answer = co_await DoRequestEasy(request);
    // The player's own standing also comes with the clan ranking, so both rank methods keep the
    // cached match current.
    RefreshStanding(request.matchid(), answer.selfinfo());
    co_return answer;
}
