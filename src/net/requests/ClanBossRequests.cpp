/*
 * Fetches the clan boss's state, opens a challenge against it and handles its reward and reset.
 * Timers go to the player's record, the boss's strength to the Boss fields of GameData, and
 * currency to the shared balances. The record and rank queries change nothing locally and return
 * the server's answer whole.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/ServerValues.h"
#include "data/account/PaymentSession.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

Task<Msg::GetClanBossInfoA> MainClient::GetClanBossInfo() {
    PATCH_POINT(MainClient::GetClanBossInfo);
    auto answer = co_await DoRequestEasy(Msg::GetClanBossInfoR());
    Me().clanBossNextRefreshTime = SecondsFromNow(answer.nextbossrefresh());
    Me().clanBossRemainingTime = SecondsFromNow(answer.curbossremainingtime());
    if (answer.rlt() == Msg::GetClanBossInfoA::Err_NotClan) {
        // The server's word overrules the local record here: a player it finds in no clan loses
        // the stored tag.
        Me().clanTag.clear();
    }
    co_return answer;
}

Task<bool> MainClient::IChallengeBoss() {
    PATCH_POINT(MainClient::IChallengeBoss);
    const auto answer = co_await DoRequestEasy(Msg::ChallengeBossR());
    // The four values are stored before success is known to the caller, so a refused challenge
    // overwrites them as well.
    GameData::BossCurHP = answer.bosscurhp();
    GameData::BossMaxHP = answer.bossmaxhp();
    GameData::BossCannonDamage = answer.bosscannondamage();
    GameData::BossTorpedoDamage = answer.bossotorpedodamage();
    co_return answer.success();
}

Task<Msg::GetChallengeBossRecordA> MainClient::GetChallengeBossRecord(int damage) {
    PATCH_POINT(MainClient::GetChallengeBossRecord, damage);
    Msg::GetChallengeBossRecordR request;
    request.set_damage(damage);
    co_return co_await DoRequestEasy(request);
}

Task<Msg::GetClanBossDamageRankA> MainClient::GetClanBossDamageRank() {
    PATCH_POINT(MainClient::GetClanBossDamageRank);
    co_return co_await DoRequestEasy(Msg::GetClanBossDamageRankR());
}

Task<> MainClient::ReceiveClanBossReward() {
    PATCH_POINT(MainClient::ReceiveClanBossReward);
    const auto answer = co_await DoRequestEasy(Msg::ReceiveClanBossRewardR());
    MergeBalances(answer);
}

Task<Msg::ResetClanBossA::Rlt> MainClient::ResetClanBoss(int type) {
    PATCH_POINT(MainClient::ResetClanBoss, type);
    Msg::ResetClanBossR request;
    request.set_method(type);
    // Comes after the method is set and before the request leaves.
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    // The player may have no clan data loaded, and then the fund is skipped. Otherwise it takes
    // the server's total, not a difference.
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_fund(answer.curfund());
    }
    co_return answer.rlt();
}
