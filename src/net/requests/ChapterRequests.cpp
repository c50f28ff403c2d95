/*
 * Sends the PvE requests and brings what has to be remembered from their answers into the client's
 * state. GetPveInfo fills the PvE fields of GameData, and StartPveBattle renews one of them,
 * PveNextCanPlayFinalTime. PveReborn merges balances, and WatchPveAd passes hit points on through
 * a Presence event. The remaining methods store nothing and hand the answer, or one field of it,
 * to the caller. Each method is a coroutine, so shared state may have changed by the time it
 * resumes with the answer.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

Task<> MainClient::GetPveInfo() {
    PATCH_POINT(MainClient::GetPveInfo);
    const auto answer = co_await DoRequestEasy(Msg::GetPveInfoR());
    // This is the size asked of NumbersOrZeros for PveRewardReceiveIndex, so a change in the
    // number of chapters has to be made here too.
    constexpr size_t Chapters = 11;
    GameData::PveInfo = Share(answer);
    // The server sends a wait in seconds. It is turned into a point in time as soon as it arrives,
    // because the bare number would not run down.
    GameData::PveNextCanPlayFinalTime = SecondsFromNow(answer.nextcanplayfinaltime());
    GameData::PveRewardReceiveIndex = NumbersOrZeros(answer.pverewardprocess(), Chapters);
}

Task<Msg::StartPveBattleA> MainClient::StartPveBattle(int shipId, int shipCurHp) {
    PATCH_POINT(MainClient::StartPveBattle, shipId, shipCurHp);
    Msg::StartPveBattleR request;
    request.set_shipcfgid(shipId);
    request.set_curhp(shipCurHp);
    auto answer = co_await DoRequestEasy(request);
    // Starting a battle brings a new wait, which replaces the one GetPveInfo stored; the caller
    // still gets the whole answer.
    GameData::PveNextCanPlayFinalTime = SecondsFromNow(answer.nextcanplayfinaltime());
    co_return answer;
}

Task<Msg::BackToPveBattleA> MainClient::ContinuePveBattle() {
    PATCH_POINT(MainClient::ContinuePveBattle);
    co_return co_await DoRequestEasy(Msg::BackToPveBattleR());
}

Task<Msg::FinishPveBattleA> MainClient::FinishPveBattle(bool win, int curHp, int shipCfgId, int curIndex,
                                                        int remainingTime) {
    PATCH_POINT(MainClient::FinishPveBattle, win, curHp, shipCfgId, curIndex, remainingTime);
    Msg::FinishPveBattleR request;
    request.set_iswin(win);
    request.set_curhp(curHp);
    request.set_shipcfgid(shipCfgId);
    request.set_curindex(curIndex);
    request.set_remainingtime(remainingTime);
    co_return co_await DoRequestEasy(request);
}

Task<bool> MainClient::ChoosePveBuff(int buffId, bool except, int maxHp) {
    PATCH_POINT(MainClient::ChoosePveBuff, buffId, except, maxHp);
    Msg::ChoosePveBuffR request;
    request.set_buffid(buffId);
    request.set_except(except);
    request.set_maxhp(maxHp);
    const auto answer = co_await DoRequestEasy(request);
    // A refusal reaches the caller as false, with no reason attached.
    co_return answer.issuccess();
}

Task<Msg::PveRebornA::Rlt> MainClient::PveReborn(int type) {
    PATCH_POINT(MainClient::PveReborn, type);
    Msg::PveRebornR request;
    request.set_reborntype(type);
    const auto answer = co_await DoRequestEasy(request);
    // Balances are merged without looking at the result, so an answer that refuses the reborn
    // updates them too.
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<> MainClient::WatchPveAd() {
    PATCH_POINT(MainClient::WatchPveAd);
    const auto answer = co_await DoRequestEasy(Msg::WatchPveAdR());
    // The hit points are the server's figure, not a local sum. They travel only as the event's
    // argument and are not stored here.
    Presence::Battle.SetOwnShipHP.Raise(answer.curhp());
}

Task<Msg::ReceivePveRewardA::Rlt> MainClient::ReceivePveReward(int index, int subIndex) {
    PATCH_POINT(MainClient::ReceivePveReward, index, subIndex);
    Msg::ReceivePveRewardR request;
    request.set_idx(index);
    request.set_subidx(subIndex);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::GetPveFMRewardInfoA> MainClient::GetPveFMRewardInfo() {
    PATCH_POINT(MainClient::GetPveFMRewardInfo);
    co_return co_await DoRequestEasy(Msg::GetPveFMRewardInfoR());
}

Task<Msg::GetPveFMRankA> MainClient::GetPveFMRank(int shipId) {
    PATCH_POINT(MainClient::GetPveFMRank, shipId);
    Msg::GetPveFMRankR request;
    request.set_shipid(shipId);
    co_return co_await DoRequestEasy(request);
}

Task<Msg::ReceivePveFMRewardA::Rlt> MainClient::ReceivePveFMReward(int type) {
    PATCH_POINT(MainClient::ReceivePveFMReward, type);
    Msg::ReceivePveFMRewardR request;
    request.set_rewardtype(type);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}
