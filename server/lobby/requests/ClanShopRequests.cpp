#include "rules/ClanJobs.h"
#include "rules/Reward.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanPurse.h"
#include "server/records/ClanRecords.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

// The clan's shop: its stock by the clan's level, each member's daily limits, and the reset by hand.
namespace Server {
namespace {

using namespace ClanRules;

enum ShopKind { Gems = 1, Gold, CrewTokens };

std::int64_t Today() {
    return Schedule::CurrentPeriod(Schedule::Day);
}

void Restock(const Tables& tables, Clan& clan) {
    clan.clear_shop();
    for (const auto& row : tables.Get<Config::clan_shop>()->records()) {
        const int level = std::clamp(clan.lv(), 0, std::max(0, row.max_num_size() - 1));
        ShopStock& stock = *clan.add_shop();
        stock.set_item(row.id());
        stock.set_left(row.max_num_size() > 0 ? row.max_num(level) : 0);
    }
    clan.set_shop_day(Today());
}

/// The caller's clan number, with the shop stocked for today.
std::int64_t StockedClanOf(const Caller& caller) {
    const std::int64_t number = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    if (clan != nullptr && clan->shop_day() != Today()) {
        caller.Game.Records.Clans.Edit(number, [&](Clan& edited) { Restock(caller.Game.Data, edited); });
    }
    return clan != nullptr ? number : 0;
}

int LeftOf(const Clan& clan, int item) {
    const auto found = std::ranges::find(clan.shop(), item, &ShopStock::item);
    return found != clan.shop().end() ? found->left() : 0;
}

int BoughtToday(const ClanMember& member, int item) {
    if (member.bought_day() != Today()) {
        return 0;
    }
    const auto found = std::ranges::find(member.bought(), item, &ShopStock::item);
    return found != member.bought().end() ? found->left() : 0;
}

void SendShop(const Caller& caller, const Msg::ClanShopR&, Msg::ClanShopA& answer) {
    answer.set_refreshtime(Schedule::SecondsLeftOf(Schedule::Day));
    const Clan* clan = caller.Game.Records.Clans.Find(StockedClanOf(caller));
    const ClanMember* member = clan != nullptr ? ClanRecords::MemberOf(*clan, caller.Player().id()) : nullptr;
    if (member == nullptr) {
        return;
    }
    for (const ShopStock& stock : clan->shop()) {
        Msg::ClanShopItem& item = *answer.add_shopitems();
        item.set_cfgid(stock.item());
        item.set_remainingnum(stock.left());
        item.set_todayhasbuy(BoughtToday(*member, stock.item()));
    }
    answer.set_isrefreshed(clan->shop_reset_day() == Today());
}

/// What a chest held, as the answer of a purchase lists it.
void ListContents(const std::vector<Reward>& contents, Msg::BuyClanShopItemA& answer) {
    for (const Reward& reward : contents) {
        if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gold) {
            answer.set_gold(answer.gold() + reward.Count);
        } else if (reward.Kind == RewardKind::ShipModulePart) {
            Msg::Pice& pice = *answer.add_pices();
            pice.set_shipcfgid(reward.Id);
            pice.set_picecnt(static_cast<int>(reward.Count));
            pice.set_picetype(static_cast<Msg::ModuleType>(reward.Module));
        } else if (reward.Kind == RewardKind::CaptainPart) {
            Msg::Pice& pice = *answer.add_pices();
            pice.set_capcfgid(reward.Id);
            pice.set_picecnt(static_cast<int>(reward.Count));
        }
    }
}

Msg::BuyClanShopItemA::Rlt TryBuy(const Caller& caller, const Msg::BuyClanShopItemR& request,
                                  Msg::BuyClanShopItemA& answer) {
    const std::int64_t number = StockedClanOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    const ClanMember* member = clan != nullptr ? ClanRecords::MemberOf(*clan, caller.Player().id()) : nullptr;
    const auto row = caller.Game.Data.Find<Config::clan_shop>(request.cfgid());
    if (member == nullptr || !row) {
        return Msg::BuyClanShopItemA::Other;
    }
    if (LeftOf(*clan, row->id()) <= 0) {
        return Msg::BuyClanShopItemA::Err_NotHas;
    }
    const int bought = BoughtToday(*member, row->id());
    if (bought >= row->personal_max_num()) {
        return Msg::BuyClanShopItemA::Err_MaxToday;
    }
    Wallet wallet(caller);
    if (!wallet.Pay(Reward::Of(Currency::ClanToken, row->cost()))) {
        return Msg::BuyClanShopItemA::Err_NotEnoughToken;
    }
    switch (row->type()) {
    case Gems:
        wallet.Grant(Reward::Of(Currency::Gems, row->num()));
        break;
    case Gold:
        wallet.Grant(Reward::Of(Currency::Gold, row->num()));
        break;
    case CrewTokens:
        wallet.Grant(Reward::Of(Currency::CrewToken, row->num()));
        break;
    default:
        ListContents(wallet.Grant(Reward{.Kind = RewardKind::Chest, .Id = row->chestid(), .Count = 1}), answer);
        break;
    }
    caller.Game.Records.Clans.Edit(number, [&](Clan& edited) {
        for (ShopStock& stock : *edited.mutable_shop()) {
            stock.set_left(stock.left() - (stock.item() == row->id() ? 1 : 0));
        }
        for (ClanMember& buyer : *edited.mutable_members()) {
            if (buyer.player() != caller.Player().id()) {
                continue;
            }
            if (buyer.bought_day() != Today()) {
                buyer.clear_bought();
                buyer.set_bought_day(Today());
            }
            auto found = std::ranges::find(*buyer.mutable_bought(), row->id(), &ShopStock::item);
            ShopStock& count = found != buyer.mutable_bought()->end() ? *found : *buyer.add_bought();
            count.set_item(row->id());
            count.set_left(bought + 1);
        }
    });
    return Msg::BuyClanShopItemA::Success;
}

void Buy(const Caller& caller, const Msg::BuyClanShopItemR& request, Msg::BuyClanShopItemA& answer) {
    answer.set_rlt(TryBuy(caller, request, answer));
    answer.set_clantoken(caller.Player().clantoken());
}

Msg::RefreshClanShopManuallyA::Rlt TryReset(const Caller& caller) {
    const std::int64_t number = StockedClanOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    const auto settings = caller.Game.Data.Settings<Config::clan>();
    if (clan == nullptr ||
        !ClanJobs::HasLeadersRights(caller.Game.Data, ClanRecords::JobOf(*clan, caller.Player().id()))) {
        return Msg::RefreshClanShopManuallyA::NotLeader_Err;
    }
    if (clan->shop_reset_day() == Today()) {
        return Msg::RefreshClanShopManuallyA::HasRefreshed_Err;
    }
    const ClanAmount price{ClanCurrency::Fund, settings->refresh_shop_cost()};
    if (!ClanPurse::Affords(*clan, price)) {
        return Msg::RefreshClanShopManuallyA::NotEnoughFund_Err;
    }
    caller.Game.Records.Clans.Edit(number, [&](Clan& edited) {
        ClanPurse(edited).Pay(price);
        edited.set_shop_reset_day(Today());
        Restock(caller.Game.Data, edited);
    });
    for (const ClanMember& member : clan->members()) {
        Notify(caller.Game, member.player(), Msg::NT_FundChange, std::to_string(clan->fund()));
    }
    return Msg::RefreshClanShopManuallyA::Success;
}

void Reset(const Caller& caller, const Msg::RefreshClanShopManuallyR&, Msg::RefreshClanShopManuallyA& answer) {
    answer.set_rlt(TryReset(caller));
    const Clan* clan = ClanRecords::OfPlayer(caller.Game.Records, caller.Player().id());
    answer.set_curfund(clan != nullptr ? static_cast<int>(clan->fund()) : 0);
}

} // namespace

void AddClanShopRequests(Router& router) {
    router.Add(SendShop);
    router.Add(Buy);
    router.Add(Reset);
}

} // namespace Server
