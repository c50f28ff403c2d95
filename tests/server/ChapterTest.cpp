/*
 * Single-player chapters, their final mode and the clan boss are played through requests alone,
 * with no battle simulated: the client reports a win or damage and the server's answers and
 * records are checked. Tests shift the server's clock to pass cooldowns and weeks, and edit
 * accounts or records directly where playing up to a state would take long. Limits and prices are
 * read from the loaded data.
 */
#include "engine/core/time/Clock.h"
#include "tests/server/ServerTest.h"

namespace {

constexpr int Day = 24 * 3600;

class Chapters : public ServerTest {
protected:
    Msg::StartPveBattleA Start() { return main.Ask(Make<Msg::StartPveBattleR>("shipCfgId: 1")); }
    Msg::GetPveInfoA Progress() { return main.Ask<Msg::GetPveInfoR>(); }
    bool Choose(int buff) { return main.Ask(Make<Msg::ChoosePveBuffR>("buffId: {}", buff)).issuccess(); }

    // The level goes out as `curIndex`; the fixed ship and hit points come back in the saved run
    // after a restart.
    Msg::FinishPveBattleA Win(int level) {
        return main.Ask(
            Make<Msg::FinishPveBattleR>("isWin: true shipCfgId: 1 curHp: 77 remainingTime: 90 curIndex: {}", level));
    }

    Sailor sailor = LogIn("ann");
    BareClient& main = *sailor.Main;
};

TEST_F(Chapters, WhatIsSentTwiceCountsOnce) {
    const int buff = Start().buffids(0);
    EXPECT_FALSE(Choose(999));
    EXPECT_TRUE(Choose(buff));
    EXPECT_TRUE(Choose(buff));

    // The balance after one payment: with 100 gems and a price of 30, both answers below must say
    // 70.
    const int gems = sailor.Record().gem() - Data().Settings<Config::pve_config>()->rebirth_gem();
    const auto forGems = Make<Msg::PveRebornR>("rebornType: 1");
    for (int sent = 0; sent < 2; ++sent) {
        const auto revival = main.Ask(forGems);
        EXPECT_EQ(revival.rlt(), Msg::PveRebornA::Success);
        EXPECT_EQ(revival.curgem(), gems);
    }
    // The run stands at level 1, so a win of level 2 is refused.
    EXPECT_FALSE(Win(2).isvalid());
    const auto first = Win(1);
    EXPECT_TRUE(first.isvalid());
    // The run has already moved on, yet the repeated report gets the same answer byte for byte.
    EXPECT_EQ(Win(1).SerializeAsString(), first.SerializeAsString());
    // Before the win this request could be repeated; after it, it counts as a new revival and is
    // refused.
    EXPECT_EQ(main.Ask(forGems).rlt(), Msg::PveRebornA::RebornTimes_Err);

    Restart();
    const auto run = LogIn("ann").Main->Ask<Msg::BackToPveBattleR>();
    // One buff and index 2 show that neither the repeated choice nor the repeated win was counted
    // twice.
    EXPECT_EQ(run.ShortDebugString(),
              fmt::format("shipCfgId: 1 curHp: 77 buffIds: {} curIndex: 2 remainingTime: 90", buff));
}

TEST_F(Chapters, TheLastLevelOpensTheNextChapterAndEachRewardPaysOnce) {
    const auto rewards = Data().At<Config::pve_reward>(1);
    const auto claim = Make<Msg::ReceivePveRewardR>("idx: 1 subIdx: {}", rewards->level(0));
    EXPECT_EQ(main.Ask(claim).rlt(), Msg::ReceivePveRewardA::NotFinish_Err);

    Start();
    // The last reward's level is the chapter's length: rewards at 5, 10 and 15 would mean fifteen
    // wins, with the chapter still 1 before the last of them.
    for (int level = 1; level <= rewards->level(rewards->level_size() - 1); ++level) {
        EXPECT_EQ(Progress().pveindex(), 1);
        EXPECT_TRUE(Win(level).isvalid());
    }
    EXPECT_EQ(Progress().pveindex(), 2);

    const int gems = sailor.Record().gem();
    EXPECT_EQ(main.Ask(claim).rlt(), Msg::ReceivePveRewardA::Success);
    // A reward already paid is refused with the same code as one not yet earned.
    EXPECT_EQ(main.Ask(claim).rlt(), Msg::ReceivePveRewardA::NotFinish_Err);
    EXPECT_EQ(sailor.Record().gem(), gems + rewards->reward_gem(0));
    EXPECT_EQ(Progress().pverewardprocess(), "1,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(Chapters, TheFinalModeRanksRationsAndPaysWeekly) {
    // The world's voyagers hold the ranking until they are sent away, and the player sails alone.
    EXPECT_NE(Progress().bester().playerid(), sailor.Id);
    EXPECT_GT(Progress().bester().bestlevel(), 0);
    std::vector<std::int64_t> voyagers;
    for (const auto& [id, account] : server->Players().All()) {
        if (account.chapters().final_records_size() > 0) {
            voyagers.push_back(id);
        }
    }
    // The ids were gathered first, so no account is edited while the accounts are being walked.
    for (const std::int64_t id : voyagers) {
        server->Players().Edit(id, [](Server::Account& account) { account.mutable_chapters()->clear_final_records(); });
    }
    server->Players().Edit(sailor.Id,
                           [](Server::Account& account) { account.mutable_chapters()->set_chapters_cleared(10); });
    // Uses up the attempts. With three, the player starts and wins level 1 three times, and the
    // win of level 2 below continues the third run.
    for (int run = 0; run < Data().Settings<Config::pve_config>()->f_mode_times(); ++run) {
        EXPECT_TRUE(Start().isok());
        Win(1);
    }
    Win(2);
    EXPECT_FALSE(Start().isok());
    EXPECT_EQ(Progress().bester().bestlevel(), 2);
    EXPECT_EQ(main.Ask<Msg::GetPveFMRankR>().selfinfo().rank(), 1);

    const auto claim = Make<Msg::ReceivePveFMRewardR>("rewardType: 1");
    EXPECT_EQ(main.Ask(claim).rlt(), Msg::ReceivePveFMRewardA::NotFinish_Err);
    // The reward is refused within the running week; a week later it can be claimed and the
    // attempts are renewed.
    Clock::Advance(7 * Day);
    EXPECT_TRUE(Progress().iscanplayfinal());
    EXPECT_EQ(main.Ask<Msg::GetPveFMRewardInfoR>().finalmodebesterrewardstate(), 3);
    EXPECT_EQ(main.Ask(claim).rlt(), Msg::ReceivePveFMRewardA::Success);
    EXPECT_FALSE(Progress().hasfmrankreward());
}

TEST_F(Chapters, TheClanBossKeepsHisWoundsAndComesBackStronger) {
    Server::Clan clan;
    clan.set_tag("#ANN");
    clan.add_members()->set_player(sailor.Id);
    // The clan goes straight into the records, with the player as its member, because a boss needs
    // a clan.
    server->Records().Clans.Add(1, clan);
    const auto settings = Data().Settings<Config::boss_config>();
    const auto gold = sailor.Record().gold();
    const auto first = main.Ask<Msg::ChallengeBossR>();
    EXPECT_TRUE(first.success());
    main.Ask(Make<Msg::GetChallengeBossRecordR>("damage: 1000"));
    // The same report again leaves the total at 1000, not 2000, and the award is paid once.
    EXPECT_EQ(main.Ask(Make<Msg::GetChallengeBossRecordR>("damage: 1000")).totaldamage(), 1000);
    EXPECT_EQ(sailor.Record().gold(), gold + settings->battle_award());
    EXPECT_FALSE(main.Ask<Msg::ChallengeBossR>().success());

    Clock::Advance(settings->battle_free_cd());
    EXPECT_EQ(main.Ask<Msg::ChallengeBossR>().bosscurhp(), first.bossmaxhp() - 1000);
    // Damage is capped at what the boss has left: of 50000 points, 1000 and then 49000 count,
    // which add up to his maximum.
    EXPECT_EQ(main.Ask(Make<Msg::GetChallengeBossRecordR>("damage: 2000000000")).totaldamage(), first.bossmaxhp());
    Clock::Advance(settings->boss_refresh_time());
    // Compared with the old maximum, since a boss merely healed would equal it and not exceed it.
    EXPECT_GT(main.Ask<Msg::ChallengeBossR>().bosscurhp(), first.bossmaxhp());
}

} // namespace
