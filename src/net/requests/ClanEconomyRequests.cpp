/*
 * Carries the clan's economy: shop, contributions, packs, daily sign, welfare, level and the
 * exchanges between currencies. Money moves in two places, the player's balances, updated by
 * MergeBalances, and the clan's fund, prestige and token, written to the record that OwnClanData
 * returns. Both take totals from the server's answer, so no sums are done here. OwnClanData can be
 * null, so each write to the clan is guarded, and a result reaches the caller either way.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/account/PaymentSession.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

Task<Msg::ClanShopA> MainClient::GetClanShop() {
    PATCH_POINT(MainClient::GetClanShop);
    co_return co_await DoRequestEasy(Msg::ClanShopR());
}

Task<Msg::BuyClanShopItemA> MainClient::BuyClanShopItem(int idx) {
    PATCH_POINT(MainClient::BuyClanShopItem, idx);
    Msg::BuyClanShopItemR request;
    request.set_cfgid(idx);
    auto answer = co_await DoRequestEasy(request);
    // Merged on any result; the caller gets the whole answer and has to check it for success
    // itself.
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::RefreshClanShopManuallyA::Rlt> MainClient::RefreshClanShop() {
    PATCH_POINT(MainClient::RefreshClanShop);
    const auto answer = co_await DoRequestEasy(Msg::RefreshClanShopManuallyR());
    // The refresh is paid for by the clan, so only its fund changes and no player balance is
    // merged.
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_fund(answer.curfund());
    }
    co_return answer.rlt();
}

Task<Msg::TodayContributionRankA> MainClient::TodayContributionRank() {
    PATCH_POINT(MainClient::TodayContributionRank);
    co_return co_await DoRequestEasy(Msg::TodayContributionRankR());
}

Task<Msg::ContributionA::Rlt> MainClient::Contribution(int type) {
    PATCH_POINT(MainClient::Contribution, type);
    Msg::ContributionR request;
    request.set_type(type);
    // Follows the last field set on the request and precedes sending; the other signed requests
    // keep the same order.
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    // A contribution touches both sides, so the player's balances and the clan's fund are updated
    // from the same answer.
    MergeBalances(answer);
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_fund(answer.curfund());
    }
    co_return answer.rlt();
}

Task<> MainClient::GetClanPackList() {
    PATCH_POINT(MainClient::GetClanPackList);
    const auto answer = co_await DoRequestEasy(Msg::ClanPackListR());
    // The list is refilled from the answer after the await, so the previous packs stay visible
    // while the request is under way.
    Refill(GameData::ClanPackList, answer.packs());
}

Task<Msg::SendClanPackA::Rlt> MainClient::BuyClanPack(int id) {
    PATCH_POINT(MainClient::BuyClanPack, id);
    Msg::SendClanPackR request;
    request.set_packcfgid(id);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::PickOneClanPackA::Rlt> MainClient::PickOneClanPack(int64_t id) {
    PATCH_POINT(MainClient::PickOneClanPack, id);
    Msg::PickOneClanPackR request;
    request.set_packid(id);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::PickAllClanPackA::Rlt> MainClient::PickAllClanPack() {
    PATCH_POINT(MainClient::PickAllClanPack);
    const auto answer = co_await DoRequestEasy(Msg::PickAllClanPackR());
    // Every result except Other empties the list, not just a successful pick. With Other the packs
    // stay and can be picked again.
    if (answer.rlt() != Msg::PickAllClanPackA::Other) {
        GameData::ClanPackList.clear();
    }
    // Balances are merged outside the condition, so they follow the server even when the list is
    // kept.
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::TodaySignMemberListA> MainClient::TodaySignMemberList() {
    PATCH_POINT(MainClient::TodaySignMemberList);
    co_return co_await DoRequestEasy(Msg::TodaySignMemberListR());
}

Task<Msg::ClanDailySignA::Rlt> MainClient::ClanSign() {
    PATCH_POINT(MainClient::ClanSign);
    const auto answer = co_await DoRequestEasy(Msg::ClanDailySignR());
    MergeBalances(answer);
    // The clan gains from a member's sign as well, so its prestige is set beside the player's
    // balances.
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_prestige(answer.curprestige());
    }
    co_return answer.rlt();
}

Task<Msg::SendClanWelfareA::Rlt> MainClient::SendClanWelfare() {
    PATCH_POINT(MainClient::SendClanWelfare);
    const auto answer = co_await DoRequestEasy(Msg::SendClanWelfareR());
    // Only the clan's prestige is written. A member's own share comes through ReceiveClanWelfare,
    // which merges balances.
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_prestige(answer.curprestige());
    }
    co_return answer.rlt();
}

Task<Msg::ReceiveClanWelfareA::Rlt> MainClient::ReceiveClanWelfare() {
    PATCH_POINT(MainClient::ReceiveClanWelfare);
    const auto answer = co_await DoRequestEasy(Msg::ReceiveClanWelfareR());
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::ClanLvUpA::Rlt> MainClient::ClanLvUp() {
    PATCH_POINT(MainClient::ClanLvUp);
    const auto answer = co_await DoRequestEasy(Msg::ClanLvUpR());
    // Writes what the clan has left of its fund and token. The level itself is not set here; it
    // reaches the player's record when ClanData fetches the clan.
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_fund(answer.curfund());
        clan->set_token(answer.curtoken());
    }
    co_return answer.rlt();
}

Task<Msg::ExchangeClanTokenA::Rlt> MainClient::ExchangeClanToken(int num) {
    PATCH_POINT(MainClient::ExchangeClanToken, num);
    Msg::ExchangeClanTokenR request;
    request.set_num(num);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    // The player's side of the exchange is merged first, then the clan's token total is set if the
    // clan is loaded.
    MergeBalances(answer);
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_token(answer.curclantoken());
    }
    co_return answer.rlt();
}

Task<Msg::ExchangeClanPrestigeA::Rlt> MainClient::ExchangeClanPrestige(int cost) {
    PATCH_POINT(MainClient::ExchangeClanPrestige, cost);
    Msg::ExchangeClanPrestigeR request;
    request.set_costtoken(cost);
    const auto answer = co_await DoRequestEasy(request);
    // Both amounts belong to the clan, one spent and one gained, so they are set together under
    // one guard and no player balance is involved.
    if (const auto clan = GameData::OwnClanData()) {
        clan->set_prestige(answer.curprestige());
        clan->set_token(answer.curclantoken());
    }
    co_return answer.rlt();
}

Task<Msg::GetClanRankHistoryA> MainClient::GetClanRankHistory() {
    PATCH_POINT(MainClient::GetClanRankHistory);
    co_return co_await DoRequestEasy(Msg::GetClanRankHistoryR());
}
