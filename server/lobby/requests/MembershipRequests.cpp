// The monthly card and the subscription, both sold for money through the payment stand-in (PaymentRequests). The card
// gives a chest at once, and on each of its days that day's gems and gold, which are booked into the balances as the
// day begins and counted until the player has seen them claimed. The subscription is a time that other screens read.

#include "rules/Subscription.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Balances.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

using Schedule::Day;

/// Rows of `subscribe`.
constexpr int CardRow = 1;
constexpr int SubscriptionRow = Rules::Subscription::Row;
/// The kind of `iaps_shop` that sells the subscription.
constexpr int SubscriptionKind = 8;

Row<Config::subscribe> Terms(const Tables& tables, int row) {
    return tables.Find<Config::subscribe>(row);
}

bool IsCardProduct(const Tables& tables, const Config::iaps_shop::Record& product) {
    const auto card = Terms(tables, CardRow);
    return card && card->iaps_shop_id() == product.id();
}

bool IsSubscriptionProduct(const Config::iaps_shop::Record& product) {
    return product.iap_type() == SubscriptionKind;
}

bool IsCardRunning(const Account& account) {
    return account.monthly_card().ends_at() > WorldClock::Now();
}

bool IsSubscribed(const Account& account) {
    return account.subscription_ends_at() > WorldClock::Now();
}

/// Until the moment, or 0 for one that has passed: a membership that has ended is not a countdown.
int SecondsLeftUntil(std::int64_t moment) {
    return moment > WorldClock::Now() ? WorldClock::SecondsUntil(moment) : 0;
}

std::string Packed(const google::protobuf::Message& message) {
    return Common::PackMsg(message, MsgTypes::CodeOf(message));
}

Msg::BuyIapPromotionA GrantCard(const Caller& caller, const Config::subscribe::Record& terms) {
    Msg::BuyIapPromotionA delivery;
    const OpenedChest opened = OpenChestOf(caller, terms.gift_chest_id(), ArenaOf(caller));
    delivery.set_chestgold(opened.Gold);
    for (const Msg::Pice& pieces : opened.Pieces) {
        *delivery.add_pices() = pieces;
    }
    MonthlyCard& card = *caller.Me.mutable_monthly_card();
    card.set_ends_at(WorldClock::Now() + static_cast<std::int64_t>(terms.effective_days()) * Day);
    card.set_first_day(Schedule::CurrentPeriod(Day));
    card.set_days(terms.effective_days());
    card.set_days_paid(0);
    BookCardDays(caller);
    delivery.set_vipremainingtime(SecondsLeftUntil(card.ends_at()));
    delivery.set_rlt(Msg::BuyIapPromotionA::Success);
    Balances::Fill(caller.Player(), delivery);
    return delivery;
}

void ReceiveVipAward(const Caller& caller, const Msg::ReceiveVipAwardR&, Msg::ReceiveVipAwardA& answer) {
    // The days are in the balances already; the claim only says that he has seen them.
    caller.Player().set_viprewardnum(0);
    answer.set_ok(true);
}

void SendSubscribeEndTime(const Caller& caller, const Msg::GetSubscribeEndTimeR&, Msg::GetSubscribeEndTimeA& answer) {
    answer.set_subscribeendtime(SecondsLeftUntil(caller.Me.subscription_ends_at()));
}

} // namespace

bool IsMembership(const Tables& tables, const Config::iaps_shop::Record& product) {
    return IsCardProduct(tables, product) || IsSubscriptionProduct(product);
}

bool IsMembershipOnSale(const Caller& caller, const Config::iaps_shop::Record& product) {
    // A running one is not sold again until it has ended.
    if (IsCardProduct(caller.Game.Data, product)) {
        return !IsCardRunning(caller.Me);
    }
    return Terms(caller.Game.Data, SubscriptionRow) && !IsSubscribed(caller.Me);
}

std::optional<std::string> DeliverMembership(const Caller& caller, const Config::iaps_shop::Record& product) {
    if (IsCardProduct(caller.Game.Data, product)) {
        const auto terms = Terms(caller.Game.Data, CardRow);
        if (IsCardRunning(caller.Me)) {
            return std::nullopt;
        }
        return Packed(GrantCard(caller, *terms));
    }
    const auto terms = Terms(caller.Game.Data, SubscriptionRow);
    if (!terms || IsSubscribed(caller.Me)) {
        return std::nullopt;
    }
    caller.Me.set_subscription_ends_at(WorldClock::Now() + static_cast<std::int64_t>(terms->effective_days()) * Day);
    // The game learns of it from the page, and then asks for the time itself.
    return "";
}

void BookCardDays(const Caller& caller) {
    if (!caller.Me.has_monthly_card()) {
        return;
    }
    MonthlyCard& card = *caller.Me.mutable_monthly_card();
    const auto terms = Terms(caller.Game.Data, CardRow);
    if (card.days() < 1 || !terms) {
        return;
    }
    const std::int64_t begun = Schedule::CurrentPeriod(Day) - card.first_day() + 1;
    const int due = static_cast<int>(std::clamp<std::int64_t>(begun, 0, card.days()));
    Wallet wallet(caller);
    for (; card.days_paid() < due; card.set_days_paid(card.days_paid() + 1)) {
        wallet.Grant(Reward::Of(Currency::Gems, terms->daily_gem()));
        wallet.Grant(Reward::Of(Currency::Gold, terms->daily_gold()));
        caller.Player().set_viprewardnum(caller.Player().viprewardnum() + 1);
    }
}

double SubscriptionBenefit(const Caller& caller, Rules::Subscription::Benefit benefit) {
    const auto terms = Terms(caller.Game.Data, SubscriptionRow);
    if (!terms || !IsSubscribed(caller.Me)) {
        return 0;
    }
    switch (benefit) {
    case Rules::Subscription::Benefit::IdleGold:
        return terms->benefit1();
    case Rules::Subscription::Benefit::IdleCrew:
        return terms->benefit2();
    case Rules::Subscription::Benefit::TaskBoxes:
        return terms->benefit3();
    case Rules::Subscription::Benefit::DailyPartsPrice:
        return terms->benefit4();
    }
    return 0;
}

int CardSecondsLeft(const Account& account) {
    return SecondsLeftUntil(account.monthly_card().ends_at());
}

void AddMembershipRequests(Router& router) {
    router.Add(ReceiveVipAward);
    router.Add(SendSubscribeEndTime);
}

} // namespace Server
