/*
 * Checks how a battle chest goes from locked to opening to picked on a running server, through the
 * requests a client sends. A helper writes chests straight into the account; after that the tests
 * act as the player and read the slots back from the server. Time moves by Clock::Advance, so
 * waits are exact to the second. The order of asks matters, because an answer depends on what was
 * opened, queued or picked before. The price of skipping a wait is also tested alone, without a
 * server.
 */
#include "engine/core/time/Clock.h"
#include "rules/Chests.h"
#include "rules/Fleet.h"
#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"

namespace {

constexpr int Hour = 3600;
// Rows of the chest table. The tests count on an opening time of 3600 seconds for row 5 and 600
// for row 4.
constexpr int HourChest = 5;
constexpr int TenMinuteChest = 4;
constexpr int CaptainChest = 7;

class Chests : public ServerTest {
protected:
    /// Fills the slots with chests of those rows, all locked.
    Sailor WithChests(const std::vector<int>& rows, int gems = 0, int passVip = 0) {
        const Sailor sailor = LogIn("ann");
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            account.clear_chests();
            // Slots count from 1 and the vector from 0: {5, 4} puts row 5 in slot 1 and row 4 in
            // slot 2. An empty vector leaves no chests at all.
            for (int slot = 1; slot <= std::ssize(rows); ++slot) {
                Msg::BattleChest& chest = *account.add_chests();
                chest.set_idx(slot);
                chest.set_quality(rows.at(slot - 1));
                chest.set_arena(1);
                chest.set_remaintime(Data().At<Config::chest>(rows.at(slot - 1))->open_duration());
            }
            account.mutable_player()->set_gem(gems);
            account.mutable_pass()->set_season(Server::Schedule::CurrentPeriod(Server::Schedule::Season));
            account.mutable_pass()->set_vip_state(passVip);
        });
        return sailor;
    }

    // Asks the server afresh, so the answer follows the clock. A slot that is gone gives an empty
    // message, so a remaintime of 0 alone does not show that the chest is still there.
    static Msg::BattleChest Slot(const Sailor& sailor, int slot) {
        const auto answer = sailor.Main->Ask<Msg::BattleChestsR>();
        for (const Msg::BattleChest& chest : answer.chests()) {
            if (chest.idx() == slot) {
                return chest;
            }
        }
        return {};
    }

    // An opening of 1 pays gems for the time left; 2 takes a chest whose time is up.
    static Msg::PickChestA Pick(const Sailor& sailor, int slot, int opening) {
        return sailor.Main->Ask(Make<Msg::PickChestR>("idx: {} isPickByDiamond: {}", slot, opening));
    }
};

TEST(ChestPrice, IsOneGemForEachStartedTenMinutes) {
    // Part steps round up, and zero or negative time is free. The last case exceeds a 32-bit int:
    // 2^40 seconds would cost 1832519380 gems in full, while 3579140 is the price of 2147483647
    // seconds, so the time is expected to be capped there.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {-5, 0}, {0, 0}, {1, 1}, {600, 1}, {601, 2}, {3000, 5}, {3001, 6}, {3600, 6}, {1LL << 40, 3579140}};
    for (const auto& [seconds, gems] : cases) {
        EXPECT_EQ(Rules::GemsToFinish(seconds), gems) << seconds;
    }
}

TEST_F(Chests, UnlockOneAtATimeAndOpenForGemsOrWhenTheTimeIsUp) {
    const Sailor sailor = WithChests({HourChest, TenMinuteChest}, 1);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1")).rlt(), Msg::OpenChestA::Success);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 2")).rlt(), Msg::OpenChestA::Err_OtherOpening);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1")).rlt(), Msg::OpenChestA::Err_NotExist);
    EXPECT_EQ(Slot(sailor, 1).state(), 1);

    // 2999 seconds pass and 601 are left, one second above a price step: the price is 2 gems and
    // the sailor has 1.
    Clock::Advance(Hour - 601);
    const auto early = Pick(sailor, 1, 2);
    EXPECT_EQ(early.rlt(), Msg::PickChestA::Err_NotFinished);
    EXPECT_EQ(early.remaintime(), 601);
    EXPECT_EQ(Slot(sailor, 1).remaintime(), 601);
    const auto dear = Pick(sailor, 1, 1);
    EXPECT_EQ(dear.rlt(), Msg::PickChestA::Err_GemNotEnough);
    // On a refusal this is the player's balance, not the price.
    EXPECT_EQ(dear.diamond(), 1);

    // With 600 seconds left the price falls to the 1 gem he has.
    Clock::Advance(1);
    const Msg::Player before = sailor.Record();
    const auto paid = Pick(sailor, 1, 1);
    ASSERT_EQ(paid.rlt(), Msg::PickChestA::Success);
    EXPECT_EQ(paid.diamond(), 0);
    const Msg::Player after = sailor.Record();
    EXPECT_EQ(after.gem(), 0);
    EXPECT_EQ(after.gold(), before.gold() + paid.gold());
    EXPECT_GT(paid.pices_size(), 0);
    EXPECT_EQ(paid.leftchests_size(), 1);

    // The locked chest is priced by its whole time.
    EXPECT_EQ(Pick(sailor, 2, 1).rlt(), Msg::PickChestA::Err_GemNotEnough);
    // The second chest still answers to idx 2 after the first has gone, so slots are not
    // renumbered.
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 2")).rlt(), Msg::OpenChestA::Success);
    Clock::Advance(600);
    // A finished chest stays in its slot at 0 until it is picked.
    EXPECT_EQ(Slot(sailor, 2).remaintime(), 0);
    EXPECT_EQ(Pick(sailor, 2, 2).rlt(), Msg::PickChestA::Success);
    EXPECT_EQ(sailor.Main->Ask<Msg::BattleChestsR>().chests_size(), 0);
    EXPECT_EQ(Pick(sailor, 2, 2).rlt(), Msg::PickChestA::Err_NotExist);
}

TEST_F(Chests, TheOpenedChestsPartsReachTheFleet) {
    const Sailor sailor = WithChests({CaptainChest});
    sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1"));
    Clock::Advance(Hour);
    // Read just before the pick, so that the pick alone accounts for the difference.
    const auto captainsBefore = sailor.Main->Ask<Msg::AllCaptainsR>().captains();
    const auto opened = Pick(sailor, 1, 2);
    ASSERT_EQ(opened.rlt(), Msg::PickChestA::Success);
    const auto captainsAfter = sailor.Main->Ask<Msg::AllCaptainsR>().captains();
    int gained = 0;
    // Captains are paired by position, so the second list must keep the order of the first and be
    // no longer.
    for (int i = 0; i < captainsAfter.size(); ++i) {
        gained += captainsAfter.Get(i).pices() - captainsBefore.Get(i).pices();
    }
    int promised = 0;
    for (const Msg::Pice& pieces : opened.pices()) {
        EXPECT_GT(pieces.capcfgid(), 0);
        promised += pieces.picecnt();
    }
    EXPECT_EQ(gained, promised);
}

TEST_F(Chests, AQueuedChestWaitsForTheOneBeforeItAndStartsWhenItEnds) {
    const Sailor sailor = WithChests({HourChest, TenMinuteChest, TenMinuteChest}, 0, 1);
    // Nothing is opening yet, so there is no chest to wait behind and even a VIP is refused.
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::ChestLineUpR>("idx: 2")).rlt(), Msg::ChestLineUpA::Err_ErrorState);
    sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1"));
    const auto queued = sailor.Main->Ask(Make<Msg::ChestLineUpR>("idx: 2"));
    EXPECT_EQ(queued.rlt(), Msg::ChestLineUpA::Success);
    EXPECT_EQ(queued.leftchests_size(), 3);
    EXPECT_EQ(Slot(sailor, 2).state(), 2);
    // A queued chest counts the wait ahead of it too: 3600 + 600 = 4200 seconds.
    EXPECT_EQ(Slot(sailor, 2).remaintime(), Hour + 600);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::ChestLineUpR>("idx: 3")).rlt(), Msg::ChestLineUpA::Err_ErrorState);

    // After 3660 seconds the first chest has been done for 60, so the second has run 60 of its 600
    // and has 540 left.
    Clock::Advance(Hour + 60);
    EXPECT_EQ(Slot(sailor, 1).remaintime(), 0);
    EXPECT_EQ(Slot(sailor, 2).state(), 1);
    EXPECT_EQ(Slot(sailor, 2).remaintime(), 540);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 3")).rlt(), Msg::OpenChestA::Err_OtherOpening);
}

TEST_F(Chests, OnlyAVipQueues) {
    const Sailor sailor = WithChests({HourChest, TenMinuteChest});
    sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1"));
    const auto refused = sailor.Main->Ask(Make<Msg::ChestLineUpR>("idx: 2"));
    EXPECT_EQ(refused.rlt(), Msg::ChestLineUpA::Err_NotIsVip);
    EXPECT_EQ(refused.leftchests_size(), 2);
}

TEST_F(Chests, EachAdvertCutsAShareOfTheWholeTimeUntilNoneIsLeft) {
    const Sailor sailor = WithChests({HourChest});
    sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1"));
    EXPECT_EQ(Slot(sailor, 1).adopentimes(), Options().ChestAdverts);
    // The share is taken from the full hour, not from what is left, and the cast drops part
    // seconds. With a share of 0.25, for example, the cut is 900 and the times run 2700, 1800 and
    // so on.
    const int cut = static_cast<int>(Hour * Options().ChestAdvertCut);
    for (int advert = 1; advert <= Options().ChestAdverts; ++advert) {
        EXPECT_EQ(sailor.Main->Ask(Make<Msg::ReduceChestTimeByAdR>("chestIndex: 1")).remaintime(), Hour - advert * cut);
    }
    // An advert beyond the limit gets a normal answer with the time unchanged.
    const int left = Hour - Options().ChestAdverts * cut;
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::ReduceChestTimeByAdR>("chestIndex: 1")).remaintime(), left);
    EXPECT_EQ(Slot(sailor, 1).adopentimes(), 0);
}

TEST_F(Chests, TheExtraChestIsOpenedForItsWholeTimeOrGivenUp) {
    const Sailor sailor = WithChests({});
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::PickExtraChestR>("isPick: true")).rlt(), Msg::PickExtraChestA::Err_NotExist);
    // The extra chest sits in the player's record, outside the slots. Its 3600 seconds cost 6
    // gems, so 5 are one too few.
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        Msg::BattleChest& extra = *account.mutable_player()->mutable_extrachest();
        extra.set_quality(HourChest);
        extra.set_remaintime(Hour);
        account.mutable_player()->set_gem(5);
    });
    const auto poor = sailor.Main->Ask(Make<Msg::PickExtraChestR>("isPick: true"));
    EXPECT_EQ(poor.rlt(), Msg::PickExtraChestA::Err_GemNotEnough);
    EXPECT_EQ(poor.diamond(), 5);

    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(10); });
    const auto opened = sailor.Main->Ask(Make<Msg::PickExtraChestR>("isPick: true"));
    EXPECT_EQ(opened.rlt(), Msg::PickExtraChestA::Success);
    EXPECT_EQ(opened.diamond(), 10 - Rules::GemsToFinish(Hour));
    EXPECT_FALSE(sailor.Record().has_extrachest());

    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        account.mutable_player()->mutable_extrachest()->set_quality(HourChest);
    });
    // Err_GiveUp is the expected answer when the player gives the chest up.
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::PickExtraChestR>("isPick: false")).rlt(), Msg::PickExtraChestA::Err_GiveUp);
    EXPECT_FALSE(sailor.Record().has_extrachest());
}

TEST_F(Chests, ABestPlayersChestGivesTwiceTheGold) {
    const Sailor sailor = WithChests({HourChest, HourChest});
    // Repeated fields count from 0, so this marks slot 2. Both chests have the same row, which
    // leaves the mark as their one difference.
    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_chests(1)->set_mvp(true); });
    sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 1"));
    Clock::Advance(Hour);
    const auto plain = Pick(sailor, 1, 2);
    sailor.Main->Ask(Make<Msg::OpenChestR>("idx: 2"));
    Clock::Advance(Hour);
    const auto doubled = Pick(sailor, 2, 2);
    EXPECT_EQ(doubled.gold(), 2 * plain.gold());
}

TEST_F(Chests, AChestThatTheTablesLackIsDroppedWithoutAnyGain) {
    const Sailor sailor = WithChests({HourChest});
    // Changed only after WithChests has run, because that helper looks the row up for its
    // duration.
    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_chests(0)->set_quality(999); });
    // The sailor has no gems, yet the missing row decides the answer, not the price.
    const auto answer = Pick(sailor, 1, 1);
    EXPECT_EQ(answer.rlt(), Msg::PickChestA::Err_NotExist);
    EXPECT_EQ(answer.leftchests_size(), 0);
}

} // namespace
