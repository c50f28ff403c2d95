#include "tests/server/ServerTest.h"

namespace {

class Crew : public ServerTest {
protected:
    Msg::RecruitCrewA Recruit(int kind) { return main.Ask(Make<Msg::RecruitCrewR>("recruitType: {}", kind)); }

    int OwnedCards() {
        int owned = 0;
        for (const Msg::Crew& crew : server->Players().All().at(sailor.Id).crews()) {
            owned += crew.ownnum();
        }
        return owned;
    }

    Sailor sailor = LogIn("ann");
    BareClient& main = *sailor.Main;
};

TEST_F(Crew, AFreeRecruitIsDueOnceAPeriodAndItsTimerRestartsFull) {
    const auto config = Data().Settings<Config::sailor_config>();
    EXPECT_EQ(sailor.Record().crewopenstate(), "1,1,1");
    EXPECT_EQ(sailor.Record().crewgoldfreeremainingtime(), 0) << "due from the start";

    const auto free = Recruit(6);
    EXPECT_EQ(free.rlt(), Msg::RecruitCrewA::Success);
    EXPECT_EQ(free.crews_size(), 1);
    EXPECT_EQ(free.crewgoldfreeremainingtime(), config->gold_once_freetime());
    EXPECT_EQ(free.crewgemfreeremainingtime(), 0);
    const auto again = Recruit(6);
    EXPECT_EQ(again.rlt(), Msg::RecruitCrewA::Err_NotTime);
    EXPECT_EQ(again.crews_size(), 0);

    Options().TimeOffsetSeconds += config->gold_once_freetime();
    EXPECT_EQ(sailor.Record().crewgoldfreeremainingtime(), 0);
    EXPECT_EQ(Recruit(6).rlt(), Msg::RecruitCrewA::Success);
    EXPECT_EQ(OwnedCards(), 2);
}

TEST_F(Crew, PaidRecruitsCostTheirPriceAndFiveGiveFiveCards) {
    const auto config = Data().Settings<Config::sailor_config>();
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        account.mutable_player()->set_gold(config->gold_quintic() + 5);
        account.mutable_player()->set_gem(config->gem_once() - 1);
    });
    const auto five = Recruit(2);
    EXPECT_EQ(five.rlt(), Msg::RecruitCrewA::Success);
    EXPECT_EQ(five.crews_size(), 5);
    EXPECT_EQ(five.gold(), 5);
    EXPECT_EQ(sailor.Record().crewgoldrecruittimes(), 5);
    for (const Msg::Crew& card : five.crews()) {
        const int level = Data().At<Config::sailor>(card.id())->level();
        EXPECT_GT(config->gold_quintic_probability(level), 0) << "level " << level;
    }
    const auto poor = Recruit(3);
    EXPECT_EQ(poor.rlt(), Msg::RecruitCrewA::Err_NotEnoughGem);
    EXPECT_EQ(poor.gem(), config->gem_once() - 1);
    EXPECT_EQ(Recruit(9).rlt(), Msg::RecruitCrewA::Other);
    EXPECT_EQ(OwnedCards(), 5);
}

} // namespace
