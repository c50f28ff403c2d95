// The season shop, whose items sell a number of times each season for season tokens, and the change of season.

#include "engine/core/strings/Strings.h"
#include "rules/RewardNumberings.h"
#include "server/lobby/Schedule.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

using namespace Schedule;

/// This season's purchases, one count for each row, started afresh when the season has turned.
SeasonPurchases& ThisSeason(const Caller& caller) {
    SeasonPurchases& purchases = *caller.Me.mutable_season_shop();
    const int rows = caller.Game.Data.Get<Config::season_shop>()->records_size();
    if (purchases.season() != CurrentPeriod(Season)) {
        purchases.Clear();
        purchases.set_season(CurrentPeriod(Season));
    }
    while (purchases.bought_size() < rows) {
        purchases.add_bought(0);
    }
    return purchases;
}

void BuySeasonItem(const Caller& caller, const Msg::BuySeasonShopItemR& request, Msg::BuySeasonShopItemA& answer) {
    const auto& rows = caller.Game.Data.Get<Config::season_shop>()->records();
    const int position = request.idx() - 1;
    SeasonPurchases& purchases = ThisSeason(caller);
    if (position < 0 || position >= rows.size()) {
        answer.set_rlt(Msg::BuySeasonShopItemA::Other);
        return;
    }
    const auto& item = rows.Get(position);
    if (purchases.bought(position) >= item.max_num()) {
        answer.set_rlt(Msg::BuySeasonShopItemA::Other);
        return;
    }
    Wallet wallet(caller);
    if (!wallet.Pay(Reward::Of(Currency::SeasonToken, item.token()))) {
        answer.set_rlt(Msg::BuySeasonShopItemA::Err_NotEnoughToken);
        return;
    }
    const Reward reward = RewardNumberings::SeasonShop(item.type(), item.num(), item.chestid());
    if (reward.Kind == RewardKind::Chest) {
        OpenChestOf(caller, item.chestid(), ArenaOf(caller)).PutInto(answer);
    } else {
        wallet.Grant(reward);
    }
    purchases.set_bought(position, purchases.bought(position) + 1);
    answer.set_rlt(Msg::BuySeasonShopItemA::Success);
}

void SendSeasonChange(const Caller& caller, const Msg::SeasonChangeInfoR&, Msg::SeasonChangeInfoA& answer) {
    answer.set_presocre(caller.Player().score());
    answer.set_curscore(caller.Player().score());
    answer.set_seasonendtime(SecondsLeftOf(Season));
}

} // namespace

std::string SeasonShopRemaining(const Caller& caller) {
    const SeasonPurchases& purchases = ThisSeason(caller);
    std::vector<std::string> left;
    int position = 0;
    for (const auto& item : caller.Game.Data.Get<Config::season_shop>()->records()) {
        left.push_back(std::to_string(std::max(item.max_num() - purchases.bought(position++), 0)));
    }
    return Join(left, ",");
}

void AddSeasonShopRequests(Router& router) {
    router.Add(BuySeasonItem);
    router.Add(SendSeasonChange);
}

} // namespace Server
