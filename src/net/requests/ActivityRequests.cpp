/*
 * Sends the sign-in, adventure and timed activity requests and copies their answers into the
 * player's record and GameData. Apart from ExchangeAnniversaryItem, which hands its answer back
 * unmerged, a method awaits its answer, merges what it carries and then returns the result or the
 * whole answer where the caller expects one. Balances go through the table that MergeBalances
 * reads. GetActiveInfo refreshes the state of several activities at once; the receive methods for
 * sign-ins and new player scores overwrite single values of it.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

/// Packages that the record does not reach keep their state.
void MergeBuyable(const std::string& record, std::array<bool, 3>& buyable) {
    // Copies as many flags as both sides have: two flags change the first two packages and leave
    // the third, five flags are cut to three.
    const std::vector<bool> flags = ParseFlags(record, "0");
    std::copy_n(flags.begin(), std::min(flags.size(), buyable.size()), buyable.begin());
}

void MergeExclusivePackages(const Msg::GetActiveInfoA& answer) {
    GameData::SpEndTime = SecondsFromNow(answer.exclusivepackageovertime());
    GameData::IosSpType = answer.iosexclusivepackagetype();
    // The state is taken only with a package type other than 0; otherwise the old flags stay. The
    // Android state has no such condition.
    if (GameData::IosSpType != 0) {
        MergeBuyable(answer.iosexclusivepackagestate(), GameData::IosSpState);
    }
    MergeBuyable(answer.androidexclusivepackagestate(), GameData::AndroidSpState);
}

void MergeSignIns(const Msg::GetActiveInfoA& answer) {
    GameData::NewSignIndex = answer.newsignindex();
    GameData::NewSignNextTime = SecondsFromNow(answer.newsignnexttime());
    // Cleared first, so an answer without this sign-in ends an earlier one. Its time and text keep
    // their old values, and the index alone shows that it is over.
    GameData::TimeLimitSignIndex = GameData::NoActivity;
    if (answer.has_timelimitsign()) {
        GameData::TimeLimitSignIndex = answer.timelimitsign().timelimitsignindex();
        GameData::TimeLimitSignNextTime = SecondsFromNow(answer.timelimitsign().timelimitsignnexttime());
        GameData::TimeLimitSignTimeStr = answer.timelimitsign().timelimitsigntime();
    }
}

void MergeTimedActivities(const Msg::GetActiveInfoA& answer) {
    GameData::BpActiveEndTime = SecondsFromNow(answer.bpactiveendtime());

    // An absent protobuf message reads as its default instance, so the states are rebuilt in
    // either case, while the two values below keep what they had.
    GameData::TopUpHasReceivedState = ParseFlags(answer.topupacive().states(), "1");
    if (answer.has_topupacive()) {
        GameData::TopUpHasChargeToken = answer.topupacive().haschargetoken();
        GameData::TopUpTimeStr = answer.topupacive().topupactivetime();
    }

    // Null stands for no running anniversary. The exchange counts are parsed either way, from the
    // default instance if the field is absent.
    GameData::AnniversaryInfo = answer.has_anniversaryactive() ? Share(answer.anniversaryactive()) : nullptr;
    GameData::AnniversaryHasExchangeNum = ParseNumbersOrZero(answer.anniversaryactive().hasexchangenum());

    GameData::NewPlayerScoreReceiveIndex = GameData::NoActivity;
    if (answer.has_newplayeractive()) {
        GameData::NewPlayerScoreReceiveIndex = answer.newplayeractive().receiveindex();
        GameData::NewPlayerScoreEndTime = SecondsFromNow(answer.newplayeractive().endtime());
    }
}

} // namespace

Task<bool> MainClient::ReceiveSign(bool isChest) {
    PATCH_POINT(MainClient::ReceiveSign, isChest);
    const auto answer = co_await DoRequestEasy(Msg::ReceiveSignR());
    // Parts depend on success here, and so do the balances through their table rows, but the
    // sign-in state below is taken from a refusal too.
    if (answer.success()) {
        Rewards::AddPices(answer.pices(), isChest);
    }
    MergeBalances(answer);
    Me().signIndex = answer.signindex();
    Me().signRemainingTimes = answer.signremainingtimes();
    Me().nextFreeSignTime = SecondsFromNow(answer.nextfreesigntime());
    co_return answer.success();
}

Task<bool> MainClient::ReceiveNewSign(int index) {
    PATCH_POINT(MainClient::ReceiveNewSign, index);
    Msg::ReceiveNewSignR request;
    request.set_index(index);
    const auto answer = co_await DoRequestEasy(request);
    // Taken on every result, so even a refusal sets the index and time to what the server reports.
    GameData::NewSignIndex = answer.newsignindex();
    GameData::NewSignNextTime = SecondsFromNow(answer.newsignnexttime());
    co_return answer.success();
}

Task<bool> MainClient::ReceiveTimeLimitSign(int index) {
    PATCH_POINT(MainClient::ReceiveTimeLimitSign, index);
    Msg::ReceiveTimeLimitSignR request;
    request.set_index(index);
    const auto answer = co_await DoRequestEasy(request);
    GameData::TimeLimitSignIndex = answer.signindex();
    GameData::TimeLimitSignNextTime = SecondsFromNow(answer.signnexttime());
    co_return answer.success();
}

Task<Msg::ReceiveAdventureRewardA::Rlt> MainClient::ReceiveAdventureReward(int id, bool isChest) {
    PATCH_POINT(MainClient::ReceiveAdventureReward, id, isChest);
    Msg::ReceiveAdventureRewardR request;
    request.set_id(id);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::ReceiveAdventureRewardA::Success) {
        Rewards::AddPices(answer.pices(), isChest);
    }
    // Called on every result; each row for this answer is marked OnSuccess, so a refusal leaves
    // the balances alone.
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::GetOnHookRewardsA> MainClient::GetOnHookReward() {
    PATCH_POINT(MainClient::GetOnHookReward);
    auto answer = co_await DoRequestEasy(Msg::GetOnHookRewardsR());
    std::ranges::for_each(answer.rewards(), Rewards::AddSignItem);
    co_return answer;
}

Task<Msg::GetKillSeaMonsterRewardsA> MainClient::GetKillSeaMonsterRewards() {
    PATCH_POINT(MainClient::GetKillSeaMonsterRewards);
    auto answer = co_await DoRequestEasy(Msg::GetKillSeaMonsterRewardsR());
    // Without this test an absent reward would be booked as a default item.
    if (answer.has_reward()) {
        Rewards::AddSignItem(answer.reward());
    }
    co_return answer;
}

Task<> MainClient::GetActiveInfo() {
    PATCH_POINT(MainClient::GetActiveInfo);
    const auto answer = co_await DoRequestEasy(Msg::GetActiveInfoR());
    MergeExclusivePackages(answer);
    MergeSignIns(answer);
    MergeTimedActivities(answer);
    GameData::QuestionnaireUrl = answer.questionnaireurl();
    GameData::HasDoQuestionnaire = answer.hasdoquestionnaire();
}

Task<> MainClient::GetBattleActiveInfo() {
    PATCH_POINT(MainClient::GetBattleActiveInfo);
    const auto answer = co_await DoRequestEasy(Msg::GetBattleActiveInfoR());
    GameData::ClanBattleActiveOverTime = SecondsFromNow(answer.clanbattleovertime());
    GameData::NextClanBattleActiveTime = SecondsFromNow(answer.nextclanbattletime());
}

Task<Msg::ExchangeAnniversaryItemA> MainClient::ExchangeAnniversaryItem(int id) {
    PATCH_POINT(MainClient::ExchangeAnniversaryItem, id);
    Msg::ExchangeAnniversaryItemR request;
    request.set_cfgid(id);
    // Nothing in GameData is changed here; applying the exchange is up to the caller, who gets the
    // full answer.
    co_return co_await DoRequestEasy(request);
}

Task<Msg::ReceiveNewPlayerScoreRewardA> MainClient::ReceiveNewPlayerScoreReward(int index) {
    PATCH_POINT(MainClient::ReceiveNewPlayerScoreReward, index);
    Msg::ReceiveNewPlayerScoreRewardR request;
    request.set_index(index);
    auto answer = co_await DoRequestEasy(request);
    GameData::NewPlayerScoreReceiveIndex = answer.receiveindex();
    co_return answer;
}
