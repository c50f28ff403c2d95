/*
 * Checks how an account is charged and rewarded through a wallet, what a drawn chest holds, and
 * how the world's clock turns its days. Each wallet test starts from a new account with 1000 gold
 * and 50 gems, and its wallets write straight into that account, so a result can be read from
 * either. The clock is virtual and shared by the tests, so each sets it up first and moves it by
 * hand.
 */
#include "server/world/Wallet.h"
#include "engine/core/time/Clock.h"
#include "server/WorldClock.h"
#include "server/lobby/Progress.h"
#include "server/world/ChestDraw.h"
#include "server/world/Schedule.h"

#include <gtest/gtest.h>

namespace {

constexpr int FirstShip = 1;
constexpr int FirstCaptain = 1;
// Must name a chest that yields nothing but gold and ship module parts, since the draw test
// accepts no other kind.
constexpr int BattleChest = 5;

class WalletTest : public testing::Test {
protected:
    // Members are built in the order of their declaration, so tables has to stay declared above
    // account, which is made from it. The generator starts from a fixed number.
    WalletTest() : tables(Tables::BuiltIn()), account(Server::NewAccount(tables, 100001, "Ahab")), random(7) {
        Clock::MakeVirtual(1'741'780'800'000);
        account.mutable_player()->set_gold(1000);
        account.mutable_player()->set_gem(50);
    }

    // Each wallet works on the fixture's own account, so a test may make a new one for each call
    // and still see what the earlier ones changed.
    Server::Wallet Purse() { return {tables, random, account}; }

    Tables tables;
    Server::Account account;
    RandomGenerator random;
};

// Leaves Currency at its default, since the kinds built here are told apart by id and module.
Reward Part(RewardKind kind, int id, std::int64_t count, int module = 0) {
    return {.Kind = kind, .Id = id, .Count = count, .Module = module};
}

TEST_F(WalletTest, PaysAWholePriceOrNothing) {
    Server::Wallet wallet = Purse();
    // The gems are affordable and come first, while the gold is one too many. A payment that took
    // each item as it went would leave 30 gems here.
    const std::vector<Reward> tooDear = {Reward::Of(Currency::Gems, 20), Reward::Of(Currency::Gold, 1001)};
    EXPECT_FALSE(wallet.Pay(tooDear));
    EXPECT_EQ(account.player().gem(), 50);
    EXPECT_EQ(account.player().gold(), 1000);

    // Two items of one kind are paid one after the other.
    EXPECT_FALSE(wallet.Pay(std::vector{Reward::Of(Currency::Gems, 30), Reward::Of(Currency::Gems, 30)}));
    // Passes only if both refusals above took nothing. A price equal to the balance can be paid:
    // 50 - 20 leaves 30 gems, 1000 - 1000 leaves no gold.
    EXPECT_TRUE(wallet.Pay(std::vector{Reward::Of(Currency::Gems, 20), Reward::Of(Currency::Gold, 1000)}));
    EXPECT_EQ(account.player().gem(), 30);
    EXPECT_EQ(account.player().gold(), 0);
}

TEST_F(WalletTest, RefusesPricesThatCannotBePaid) {
    Server::Wallet wallet = Purse();
    // Subtracting a negative price would add 5 gold, so it has to be refused.
    EXPECT_FALSE(wallet.Pay(Reward::Of(Currency::Gold, -5)));
    // A count of zero does not make these kinds payable, unlike the zero gold at the end, which is
    // a free price and succeeds.
    EXPECT_FALSE(wallet.Pay(Part(RewardKind::Chest, BattleChest, 0)));
    EXPECT_FALSE(wallet.Pay(Part(RewardKind::ShipSkin, 1, 0)));
    EXPECT_FALSE(wallet.Pay(Reward::Of(Currency::None, 0)));
    EXPECT_EQ(account.player().gold(), 1000);
    EXPECT_TRUE(wallet.Pay(Reward::Of(Currency::Gold, 0)));
}

TEST_F(WalletTest, GrantsAndTakesEachCountedKind) {
    const int crewCard = tables.Get<Config::sailor>()->records(0).id();
    const int skin = tables.Get<Config::ship_skin>()->records(0).id();
    const std::vector<Reward> rewards = {
        Reward::Of(Currency::Gold, 5),
        Reward::Of(Currency::Gems, 6),
        Reward::Of(Currency::RmbToken, 7),
        Reward::Of(Currency::CrewToken, 8),
        Reward::Of(Currency::SkinToken, 9),
        Reward::Of(Currency::ClanToken, 10),
        Reward::Of(Currency::SeasonToken, 11),
        Reward::Of(Currency::ShipPartsToken, 12),
        Reward::Of(Currency::CaptainPartsToken, 13),
        Part(RewardKind::ShipModulePart, FirstShip, 14, Msg::MT_Torpedo),
        Part(RewardKind::CaptainPart, FirstCaptain, 15),
        Part(RewardKind::Crew, crewCard, 16),
        Part(RewardKind::ShipExpPackage, 2, 17),
    };
    for (const Reward& reward : rewards) {
        // Joins kind and currency into one number, so that a failure inside the loop tells which
        // reward it was.
        SCOPED_TRACE(static_cast<int>(reward.Kind) * 100 + static_cast<int>(reward.Currency));
        Server::Wallet wallet = Purse();
        const std::int64_t before = wallet.Held(reward);
        EXPECT_EQ(wallet.Grant(reward), std::vector{reward});
        EXPECT_EQ(wallet.Held(reward), before + reward.Count);
        EXPECT_TRUE(wallet.Pay(reward));
        EXPECT_EQ(wallet.Held(reward), before);
        // The balance is back at its start, so one more than that is too dear. For gold: 1000,
        // then 1005, then 1000 again, and 1001 is refused.
        EXPECT_FALSE(wallet.Pay(Reward{reward.Kind, reward.Currency, reward.Id, before + 1, reward.Module}));
    }

    Server::Wallet wallet = Purse();
    EXPECT_EQ(wallet.Held(Part(RewardKind::ShipSkin, skin, 1)), 0);
    wallet.Grant(Part(RewardKind::ShipSkin, skin, 1));
    EXPECT_EQ(wallet.Held(Part(RewardKind::ShipSkin, skin, 1)), 1);
    EXPECT_TRUE(Server::FindById(account.skins(), skin)->isnew());

    // One grant of ship parts adds its full count to both modules checked here. The count of 0 in
    // the question does not matter, as Held answers by kind, id and module.
    wallet.Grant(Part(RewardKind::ShipParts, FirstShip, 3));
    EXPECT_EQ(wallet.Held(Part(RewardKind::ShipModulePart, FirstShip, 0, Msg::MT_Armor)), 3);
    EXPECT_EQ(wallet.Held(Part(RewardKind::ShipModulePart, FirstShip, 0, Msg::MT_Horns)), 3);
}

TEST_F(WalletTest, GrantsNothingThatTheTablesLack) {
    // Mixes ids that no table row has with a bad module on a known ship, a reward of no kind, and
    // a known currency with a negative count.
    const std::vector<Reward> unknown = {
        Part(RewardKind::ShipModulePart, 999, 1, Msg::MT_Armor),
        Part(RewardKind::ShipModulePart, FirstShip, 1, 9),
        Part(RewardKind::CaptainPart, 999, 1),
        Part(RewardKind::Crew, 99999, 1),
        Part(RewardKind::ShipExpPackage, 0, 1),
        Part(RewardKind::ShipSkin, 99999, 1),
        Part(RewardKind::None, 0, 1),
        Reward::Of(Currency::Gold, -1),
    };
    // A full copy, compared as serialized bytes, also shows a change in a field that no line here
    // names.
    const Server::Account before = account;
    for (const Reward& reward : unknown) {
        EXPECT_TRUE(Purse().Grant(reward).empty());
    }
    EXPECT_EQ(account.SerializeAsString(), before.SerializeAsString());
    EXPECT_TRUE(Purse().Grant(Part(RewardKind::Chest, 99999, 1)).empty());
}

TEST_F(WalletTest, BuildsHiresAndCoatsOnce) {
    Server::Wallet wallet = Purse();
    const int unbuilt = 3;
    // The ship is already listed in a new account, only not built, so the grant below has
    // something to turn on.
    ASSERT_FALSE(Server::FindById(account.ships(), unbuilt)->builded());
    EXPECT_TRUE(wallet.GrantShip(unbuilt));
    EXPECT_FALSE(wallet.GrantShip(unbuilt));
    EXPECT_FALSE(wallet.GrantShip(999));
    EXPECT_TRUE(wallet.GrantCaptain(3));
    EXPECT_FALSE(wallet.GrantCaptain(3));

    const auto coating = tables.Get<Config::coating>()->records(0);
    // The same coating is refused for ship 4 but taken by ship 3, which was built above.
    EXPECT_FALSE(wallet.GrantCoating(coating.id(), 4));
    EXPECT_TRUE(wallet.GrantCoating(coating.id(), unbuilt));
    EXPECT_EQ(account.coating_ends().at(unbuilt), Server::WorldClock::Now() + coating.dur());
    // A second one of the same kind adds to the first.
    Clock::Advance(10);
    EXPECT_TRUE(wallet.GrantCoating(coating.id(), unbuilt, 2));
    // The end is a moment, not a duration. If the first grant came at T, it ended at T + dur; two
    // more make T + 3 * dur, and T is now 10 seconds ago.
    EXPECT_EQ(account.coating_ends().at(unbuilt), Server::WorldClock::Now() - 10 + 3 * coating.dur());
    const Msg::Ship& coated = *Server::FindById(account.ships(), unbuilt);
    // What is sent is the time left, not the stored end. Once the end has passed, as it has after
    // the next step, the coating's id is sent as 0.
    EXPECT_EQ(Server::Wallet::AsSent(account, coated).coatingovertime(), 3 * coating.dur() - 10);
    Clock::Advance(3.0 * coating.dur());
    EXPECT_EQ(Server::Wallet::AsSent(account, coated).coatingid(), 0);
}

TEST_F(WalletTest, AChestHoldsItsGoldAndPiecesOfOpenedShips) {
    account.mutable_player()->set_score(0);
    const auto row = tables.At<Config::chest>(BattleChest);
    const int arena = Purse().Arena();
    // The contents are random, so the rules are checked on 20 draws and not on one.
    for (int draw = 0; draw < 20; ++draw) {
        const auto contents =
            Server::ChestDraw::Draw(tables, random, account, Part(RewardKind::Chest, BattleChest, 1), arena);
        std::int64_t pieces = 0;
        for (const Reward& reward : contents) {
            if (reward.Kind == RewardKind::Currency) {
                EXPECT_EQ(reward.Count, std::lround(row->gold(arena)));
                continue;
            }
            ASSERT_EQ(reward.Kind, RewardKind::ShipModulePart);
            EXPECT_LE(tables.At<Config::ships>(reward.Id)->unlock_arena(), arena);
            pieces += reward.Count;
        }
        // The pieces may be split over several rewards in different ways; only their sum is fixed
        // by the table.
        EXPECT_EQ(pieces, row->pices_count(arena));
    }

    const std::int64_t gold = account.player().gold();
    const auto granted = Purse().Grant(Part(RewardKind::Chest, BattleChest, 2));
    // Gold is rounded for each chest and then added. With 10.5 in the table, two chests would give
    // 11 + 11 = 22, not 21.
    EXPECT_EQ(account.player().gold(), gold + 2 * std::lround(row->gold(arena)));
    EXPECT_GT(granted.size(), 2U);
}

TEST(WorldClock, MovesTheDaysAndNeverCountsDownToZero) {
    Clock::MakeVirtual(1'741'780'800'000);
    Server::WorldClock::SetOffset(0);
    const std::int64_t today = Server::Schedule::CurrentPeriod(Server::Schedule::Day);
    // Moves the clock by exactly what is left of the day, to the first second of the next. There a
    // full day is left, not zero.
    Server::WorldClock::SetOffset(Server::Schedule::SecondsLeftOf(Server::Schedule::Day));
    EXPECT_EQ(Server::Schedule::CurrentPeriod(Server::Schedule::Day), today + 1);
    EXPECT_EQ(Server::Schedule::SecondsLeftOf(Server::Schedule::Day), Server::Schedule::Day);

    const std::int64_t now = Server::WorldClock::Now();
    EXPECT_EQ(Server::WorldClock::SecondsUntil(now + 30), 30);
    // A moment that is reached or past still gives 1, so a countdown made from this never shows
    // zero.
    EXPECT_EQ(Server::WorldClock::SecondsUntil(now), 1);
    EXPECT_EQ(Server::WorldClock::SecondsUntil(now - 100), 1);
    // The offset is static, so it is put back for the tests that run after this one in the same
    // process.
    Server::WorldClock::SetOffset(0);
}

} // namespace
