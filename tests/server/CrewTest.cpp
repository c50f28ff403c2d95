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

// The guide places a blue card and a green one, whichever single recruits the player makes on its way.
TEST_F(Crew, DuringTheCrewGuideEverySingleRecruitFreeOrPaidBringsTheColourThatTheGuidePlaces) {
    constexpr int CrewGuide = 10;
    const auto config = Data().Settings<Config::sailor_config>();
    Options().Guides = {CrewGuide};
    const std::pair<int, int> colourOfKind[] = {{6, 2}, {5, 3}, {1, 2}, {3, 3}};
    for (int day = 0; day < 8; ++day) {
        for (const auto [kind, colour] : colourOfKind) {
            const auto answer = Recruit(kind);
            ASSERT_EQ(answer.rlt(), Msg::RecruitCrewA::Success) << "kind " << kind;
            ASSERT_EQ(answer.crews_size(), 1);
            EXPECT_EQ(Data().At<Config::sailor>(answer.crews(0).id())->color(), colour) << "kind " << kind;
        }
        Options().TimeOffsetSeconds += std::max(config->gold_once_freetime(), config->gem_once_freetime());
    }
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

namespace {

class CrewForms : public Crew {
protected:
    CrewForms() {
        for (const auto& card : Data().Get<Config::sailor>()->records()) {
            if (card.color() == 1 && blue == 0) {
                blue = card.id();
            }
            if (card.color() == 2 && green == 0) {
                green = card.id();
            }
        }
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            Msg::Crew& owned = *account.add_crews();
            owned.set_id(blue);
            owned.set_ownnum(1);
            account.mutable_player()->set_crewopenstate("2,1,1");
            account.mutable_player()->set_gem(1000);
        });
    }

    bool Change(int slot, int old, int card) {
        return main
            .Ask(Make<Msg::ChangeCrewFormR>("crewFormIndex: 1 crewIndex: {} oldCrewId: {} newCrewId: {}", slot, old,
                                            card))
            .ok();
    }

    std::string Form() { return sailor.Record().crewforms(0).formstr(); }

    int blue = 0;
    int green = 0;
};

TEST_F(CrewForms, ACardGoesOnlyIntoAnOpenSlotOfItsColourAndNoMoreOftenThanItIsOwned) {
    EXPECT_FALSE(Change(11, 0, blue)) << "a slot of the second colour";
    EXPECT_FALSE(Change(3, 0, blue)) << "a slot that is not open";
    EXPECT_FALSE(Change(1, 0, green));
    EXPECT_TRUE(Change(1, 0, blue));
    EXPECT_FALSE(Change(2, 0, blue)) << "the one copy is placed";
    EXPECT_FALSE(Change(1, green, 0)) << "the old card must be the slot's";
    EXPECT_TRUE(Change(1, blue, 0));
    EXPECT_TRUE(Change(2, 0, blue));
    EXPECT_TRUE(Form().starts_with("0," + std::to_string(blue) + ",0"));
    EXPECT_TRUE(Change(0, 0, 0));
    EXPECT_EQ(Form(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(CrewForms, ANameMustBeOneAPlayerMayHaveAndSlotsOpenInOrderForGems) {
    const auto rename = [&](const std::string& name) {
        return main.Ask(Make<Msg::ChangeCrewFormNameR>("crewFormIndex: 2 name: \"{}\"", name)).rlt();
    };
    EXPECT_EQ(rename("a,b"), Msg::ChangeCrewFormNameA::Err_Sensitive);
    EXPECT_EQ(rename(""), Msg::ChangeCrewFormNameA::Err_Sensitive);
    EXPECT_EQ(rename("Vanguard"), Msg::ChangeCrewFormNameA::Success);
    EXPECT_EQ(sailor.Record().crewforms(1).name(), "Vanguard");

    const auto open = [&](int slot) { return main.Ask(Make<Msg::OpenCrewPosByGemR>("index: {}", slot)); };
    EXPECT_EQ(open(13).rlt(), Msg::OpenCrewPosByGemA::Other) << "not the next of its group";
    EXPECT_EQ(open(11).rlt(), Msg::OpenCrewPosByGemA::Err_HasOpen);
    const auto opened = open(12);
    EXPECT_EQ(opened.rlt(), Msg::OpenCrewPosByGemA::Success);
    EXPECT_EQ(opened.gem(), 1000 - Data().At<Config::sailor_unlock>(12)->gem_unlock());
    EXPECT_EQ(sailor.Record().crewopenstate(), "2,2,1");
}

} // namespace

namespace {

class CrewDismissal : public CrewForms {
protected:
    CrewDismissal() {
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            account.mutable_crews(0)->set_ownnum(3);
            auto& forms = *account.mutable_player()->mutable_crewforms();
            forms[0].set_formstr(fmt::format("{0},{0},0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", blue));
            forms[1].set_formstr(fmt::format("0,{0},0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", blue));
        });
    }

    int Dismissed() {
        return Data().Settings<Config::sailor_config>()->sailor_dismiss(Data().At<Config::sailor>(blue)->level());
    }

    Msg::DismissAllCrewA All(int count) {
        return main.Ask(Make<Msg::DismissAllCrewR>("crews {{ id: {} ownNum: {} }}", blue, count));
    }
};

TEST_F(CrewDismissal, ABatchSparesTheCopiesThatAFormNeedsAndOneDismissalEmptiesOnlyTheFormsItMust) {
    EXPECT_EQ(All(2).rlt(), Msg::DismissAllCrewA::Err_NotEnough) << "the first form holds two of three";
    EXPECT_EQ(
        main.Ask(Make<Msg::DismissAllCrewR>("crews {{ id: {0} ownNum: 1 }} crews {{ id: {0} ownNum: 1 }}", blue)).rlt(),
        Msg::DismissAllCrewA::Err_NotEnough);
    const auto batch = All(1);
    EXPECT_EQ(batch.rlt(), Msg::DismissAllCrewA::Success);
    EXPECT_EQ(batch.crewtoken(), Dismissed());

    const auto one = main.Ask(Make<Msg::DismissOneCrewR>("crewId: {} crewFormIndex: 1 crewIndex: 2", blue));
    EXPECT_EQ(one.rlt(), Msg::DismissOneCrewA::Success);
    ASSERT_EQ(one.changedforms_size(), 1) << "the second form holds one, which remains";
    EXPECT_EQ(one.changedforms(0).index(), 1);
    EXPECT_TRUE(one.changedforms(0).formstr().starts_with(fmt::format("{},0,0", blue))) << "the reported slot goes";
    EXPECT_EQ(sailor.Record().crewtoken(), 2 * Dismissed());

    const auto refused = main.Ask(Make<Msg::DismissOneCrewR>("crewId: {} crewFormIndex: 1 crewIndex: 1", green));
    EXPECT_EQ(refused.rlt(), Msg::DismissOneCrewA::Err_NotEnough);
    EXPECT_EQ(refused.changedforms_size(), 0);

    const int price = Data().Settings<Config::sailor_config>()->sailor_enlist(Data().At<Config::sailor>(blue)->level());
    const auto recruit = [&] { return main.Ask(Make<Msg::RecruitCrewByTokenR>("crewId: {}", blue)); };
    EXPECT_EQ(recruit().rlt(),
              price <= 2 * Dismissed() ? Msg::RecruitCrewByTokenA::Success : Msg::RecruitCrewByTokenA::Err_NotEnough);
}

} // namespace
