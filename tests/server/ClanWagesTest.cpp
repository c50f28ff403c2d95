/*
 * Checks what a round of clan wages costs, when it is refused, and how the rounds shown start
 * again with a new day. The leader sends each round over his link, after the test has set the
 * clan's prestige in the records.
 */
#include "tests/server/ServerTest.h"
#include "tests/support/TableEdits.h"

namespace {

constexpr int Day = 24 * 3600;

/// A leader of a level 1 clan and one member.
class ClanWages : public ServerTest {
protected:
    ClanWages() {
        leader = LogIn("leader");
        member = LogIn("member");
        AddClan(1, "#WAGE", {{leader.Id, Msg::Leader}, {member.Id, Msg::Member}});
    }

    void HoldPrestige(std::int64_t prestige) {
        server->Records().Clans.Edit(1, [&](Server::Clan& clan) { clan.set_prestige(prestige); });
    }

    Msg::SendClanWelfareA Send() { return leader.Main->Ask<Msg::SendClanWelfareR>(); }

    int RoundsShown() { return leader.Main->Ask(Make<Msg::ClanInfoR>(R"(clanTag: "#WAGE")")).clandata().wagetimes(); }

    Sailor leader;
    Sailor member;
};

TEST_F(ClanWages, ARoundThatCostsMoreThanTheNeedTakesOnlyWhatTheClanHolds) {
    EditRow<Config::clan_lvup>(server->ServedTables(), 1, [](auto& level) { level.set_wage_need_min_prestige(100); });
    EditRow<Config::clan>(server->ServedTables(), 1, [](auto& clan) { clan.set_wage_cost(150); });
    // The need is 100 and the cost 150: 99 is refused, while 120 meets the need and is taken
    // whole, leaving 0 and not -30.
    HoldPrestige(99);
    EXPECT_EQ(Send().rlt(), Msg::SendClanWelfareA::PrestigeNotEnough_Err);
    HoldPrestige(120);
    const auto sent = Send();
    EXPECT_EQ(sent.rlt(), Msg::SendClanWelfareA::Success);
    EXPECT_EQ(sent.curprestige(), 0);
    EXPECT_EQ(member.Record().canreceivewage(), Data().Settings<Config::clan>()->wage_gold());
}

TEST_F(ClanWages, TheRoundsOfAnEarlierDayAreNotShownOnTheNext) {
    const int rounds = Data().Find<Config::clan_lvup>(1)->wage_max_count();
    // Ample prestige, so that only the day's count can refuse a round.
    HoldPrestige(1000000);
    for (int round = 0; round < rounds; ++round) {
        EXPECT_EQ(Send().rlt(), Msg::SendClanWelfareA::Success);
    }
    EXPECT_EQ(Send().rlt(), Msg::SendClanWelfareA::NotHasTimes_Err);
    EXPECT_EQ(RoundsShown(), rounds);
    Options().TimeOffsetSeconds += Day;
    // Read before anything is sent on the new day, so the count shown must drop without a new
    // round.
    EXPECT_EQ(RoundsShown(), 0);
    EXPECT_EQ(Send().rlt(), Msg::SendClanWelfareA::Success);
    EXPECT_EQ(RoundsShown(), 1);
}

} // namespace
