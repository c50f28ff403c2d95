// The season shop, whose items sell a number of times each season for season tokens, and the change of season.

#include "engine/core/strings/Strings.h"
#include "rules/Fleet.h"
#include "rules/RewardNumberings.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

using namespace Schedule;

/// At a season's turn the trophies up to the lowest score of this arena stay, and half of those above it.
constexpr int KeptArena = 4;
constexpr int KeptShareOfTheRest = 2;
/// Season tokens paid at a turn for each arena that the player had reached.
constexpr int TokensPerArena = 40;

int KeptScore(const Tables& tables) {
    const auto arena = tables.Find<Config::arena>(KeptArena);
    return arena ? arena->score() : 0;
}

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

/// The last turn is told once; after that the answer tells no change.
void SendSeasonChange(const Caller& caller, const Msg::SeasonChangeInfoR&, Msg::SeasonChangeInfoA& answer) {
    TurnSeason(caller);
    if (caller.Me.has_season_report()) {
        answer = caller.Me.season_report();
        caller.Me.clear_season_report();
    } else {
        answer.set_presocre(caller.Player().score());
        answer.set_curscore(caller.Player().score());
    }
    answer.set_seasonendtime(SecondsLeftOf(Season));
}

} // namespace

void TurnSeason(const Caller& caller) {
    const std::int64_t season = CurrentPeriod(Season);
    const bool isNewPlayer = caller.Me.season_turned() == 0;
    if (caller.Me.season_turned() == season) {
        return;
    }
    caller.Me.set_season_turned(season);
    if (isNewPlayer) {
        return;
    }
    const int before = caller.Player().score();
    const int kept = KeptScore(caller.Game.Data);
    const int after = before > kept ? kept + (before - kept) / KeptShareOfTheRest : before;
    const int tokens = TokensPerArena * Rules::ArenaOfScore(caller.Game.Data, before);
    caller.Player().set_score(after);
    Wallet(caller).Grant(Reward::Of(Currency::SeasonToken, tokens));
    Msg::SeasonChangeInfoA& report = *caller.Me.mutable_season_report();
    report.set_presocre(before);
    report.set_curscore(after);
    report.set_addseascontoken(tokens);
}

bool IsSeasonTurnUntold(const Caller& caller) {
    return caller.Me.has_season_report();
}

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
