/*
 * Checks against a test server what a monthly card and a subscription give a player. Each test
 * writes dates, balances and counts straight into the account with Edit, then asks as a client
 * does, so none has to wait for days to pass. The card's pay is read back from the player's record
 * and from the stored count of paid days, the subscription's effect from the time left and from a
 * price.
 */
#include "server/WorldClock.h"
#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"

namespace {

using Server::Schedule::CurrentPeriod;
using Server::Schedule::Day;

using Membership = ServerTest;

constexpr int DailyGem = 30;
constexpr int DailyGold = 300;

struct CardCase {
    const char* Name;
    int BoughtDaysAgo;
    int DaysPaid;
    int DaysNowPaid;
};

TEST_F(Membership, TheCardPaysEachOfItsDaysOnceAsItBeginsAndNoneAfterItsTerm) {
    const Sailor sailor = LogIn("ann");
    // The day of purchase counts as day one, so a card bought 3 days ago is in its day 4: with 1
    // paid, 3 are owed, or 90 gems and 900 gold. Bought 45 days ago, it stops at 30, so with 10
    // paid it still owes 20.
    const CardCase cases[] = {
        {"bought today, its first day paid", 0, 1, 1},
        {"three days on", 3, 1, 4},
        {"a day missed, then seen", 2, 2, 3},
        {"long over", 45, 10, 30},
    };
    for (const CardCase& card : cases) {
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            Server::MonthlyCard& held = *account.mutable_monthly_card();
            held.set_first_day(CurrentPeriod(Day) - card.BoughtDaysAgo);
            held.set_ends_at(Server::WorldClock::Now() + (30 - card.BoughtDaysAgo) * std::int64_t{Day});
            held.set_days(30);
            held.set_days_paid(card.DaysPaid);
            account.mutable_player()->set_viprewardnum(0);
            account.mutable_player()->set_gem(0);
            account.mutable_player()->set_gold(0);
        });
        const int newDays = card.DaysNowPaid - card.DaysPaid;
        // The second look must find the same sums, since a day already paid may not pay again.
        for (int look = 0; look < 2; ++look) {
            const Msg::Player record = sailor.Record();
            EXPECT_EQ(record.viprewardnum(), newDays) << card.Name;
            EXPECT_EQ(record.gem(), newDays * DailyGem) << card.Name;
            EXPECT_EQ(record.gold(), newDays * std::int64_t{DailyGold}) << card.Name;
        }
        EXPECT_EQ(server->Players().All().at(sailor.Id).monthly_card().days_paid(), card.DaysNowPaid) << card.Name;
    }
    // The claim says only that he has seen them.
    sailor.Main->Ask<Msg::ReceiveVipAwardR>();
    EXPECT_EQ(sailor.Record().viprewardnum(), 0);
    // Rests on the last case of the table, whose 20 owed days left 600 gems: the claim clears the
    // count but leaves the gems.
    EXPECT_EQ(sailor.Record().gem(), 20 * DailyGem);
}

TEST_F(Membership, TheShopAndTheSubscriptionsTimeSayWhatIsLeftAndNothingOnceItHasEnded) {
    const Sailor sailor = LogIn("ann");
    EXPECT_EQ(sailor.Main->Ask<Msg::RefreshShopR>().vipremainingtime(), 0);
    EXPECT_EQ(sailor.Main->Ask<Msg::GetSubscribeEndTimeR>().subscribeendtime(), 0);
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        account.mutable_monthly_card()->set_ends_at(Server::WorldClock::Now() + Day);
        account.set_subscription_ends_at(Server::WorldClock::Now() + 2 * Day);
    });
    EXPECT_EQ(sailor.Main->Ask<Msg::RefreshShopR>().vipremainingtime(), Day);
    EXPECT_EQ(sailor.Main->Ask<Msg::GetSubscribeEndTimeR>().subscribeendtime(), 2 * Day);
}

TEST_F(Membership, ARunningSubscriptionCutsTheDailyPartsPrice) {
    const Sailor sailor = LogIn("ann");
    const auto pay = [&] {
        // Puts back the gems and the day's purchases, so that both calls buy from the same state
        // and differ only by the subscription.
        server->Players().Edit(sailor.Id, [](Server::Account& account) {
            account.mutable_player()->set_gem(1000);
            account.mutable_shop()->clear_day();
        });
        const auto bought = sailor.Main->Ask(Make<Msg::BuyDailyPiceR>("shipId: 1 moduleType: MT_Cannon"));
        EXPECT_EQ(bought.rlt(), Msg::BuyDailyPiceA::Success);
        return 1000 - bought.gem();
    };
    const int full = pay();
    server->Players().Edit(
        sailor.Id, [](Server::Account& account) { account.set_subscription_ends_at(Server::WorldClock::Now() + Day); });
    // benefit4 is the percentage that is still to be paid, not the part taken off: at 80, a price
    // of 50 would become 40.
    const auto terms = Data().Find<Config::subscribe>(2);
    EXPECT_EQ(pay(), RoundToInt(full * terms->benefit4() / 100));
}

} // namespace
