// The pieces that the menu's screens share, each shown with rows of the real tables, tapped, and photographed.

#include "config/CfgMgr.h"
#include "config/config.pb.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "rules/RewardNumberings.h"
#include "tests/engine/ui/Stage.h"
#include "ui/common/LoadingUI.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChatList.h"
#include "ui/widgets/ChestContentsView.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/GradeStars.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/ItemRow.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/PlayerRow.h"
#include "ui/widgets/PriceTag.h"
#include "ui/widgets/RewardView.h"
#include "ui/widgets/ValueLine.h"

#include <gtest/gtest.h>

namespace {

/// The tables, and a player with a little of everything.
class SharedWidgets : public testing::Test {
protected:
    SharedWidgets() {
        CfgMgr::Open(Device::DataFolder(), "1.0.0");
        GameData::MyPlayerInfo = MakeShared<MyPlayer>();
        GameData::MyPlayerInfo->id = 7;
        GameData::MyPlayerInfo->name = "Captain";
        GameData::MyPlayerInfo->gold = 12500;
        GameData::MyPlayerInfo->gem = 80;
        GameData::MyPlayerInfo->crewToken = 40;
        GameData::MyPlayerInfo->score = 900;
    }

    ~SharedWidgets() override {
        GameData::MyPlayerInfo = nullptr;
        CfgMgr::Close();
    }

    /// The first rewards of the battle pass's free and paid tracks.
    static std::vector<Reward> PassRewards(int count) {
        std::vector<Reward> rewards;
        for (const auto& row : CfgMgr::All().Get<Config::battle_pass_reward>()->records()) {
            if (static_cast<int>(rewards.size()) == count) {
                break;
            }
            rewards.push_back(RewardNumberings::Pass(row.type(), row.reward_id(), row.num(), row.module_type()));
        }
        return rewards;
    }
};

const std::string Gallery = R"(
<Box style="backdrop">
  <Row size="fill" padding="40" gap="32" align="top">
    <Panel width="fill" padding="40" gap="24">
      <Row gap="48">
        <PriceTag name="Affordable"/>
        <PriceTag name="TooDear"/>
        <PriceTag name="Tokens"/>
      </Row>
      <ValueLine name="Power" label="[[profile_power]]" icon="icons/trophy"/>
      <Row name="Rewards" gap="16"><ItemRow/><RewardIcon/></Row>
      <Row name="Named" gap="16"><ItemRow/><NamedRewardIcon/></Row>
      <Row gap="32">
        <Text name="Clock" style="title number"><Countdown/></Text>
        <Text name="Days" style="title number"><Countdown format="Days"/></Text>
        <GradeStars name="Grade"/>
        <Text name="Parts" style="title"><HaveNeedText/></Text>
      </Row>
    </Panel>
    <Panel width="fill" padding="40" gap="16">
      <Column name="Players" width="fill" gap="8">
        <PlayerRow/><PlayerRow/><PlayerRow/>
      </Column>
      <ScrollView name="Chat" style="inset" size="fill 420"><ChatList/><ChatLine/></ScrollView>
    </Panel>
  </Row>
</Box>)";

TEST_F(SharedWidgets, GalleryWithTheTablesRows) {
    Stage stage(Gallery);
    stage.The<PriceTag>("Affordable")->Show({Currency::Gold, 1200});
    stage.The<PriceTag>("TooDear")->Show({Currency::Gems, 500});
    stage.The<PriceTag>("Tokens")->ShowAmount(Currency::CrewToken, 40);
    stage.The<ValueLine>("Power")->Show("3,450");
    stage.The<ItemRow>("Rewards")->ShowRewards(PassRewards(5));
    const auto named = PassRewards(12);
    stage.The<ItemRow>("Named")->ShowRewards({named.begin() + 5, named.begin() + 9});
    stage.The<Countdown>("Clock")->CountFrom(3725.2);
    stage.The<Countdown>("Days")->CountFrom(2 * 86400 + 3 * 3600 + 5);
    stage.The<GradeStars>("Grade")->Show(3);
    stage.The<HaveNeedText>("Parts")->Show(12, 30);

    const std::vector<PlayerRowData> players{
        {.Id = 7, .Name = "Captain", .Score = 900, .Place = PlayerPlace::Menu, .ClanName = "Gulls"},
        {.Id = 8,
         .Name = "<color=#ff0000>Red</color> [[key]] #{0}",
         .Score = 2400,
         .Place = PlayerPlace::Battle,
         .ClanTag = "T1",
         .ClanName = "North Wind",
         .ClanIcon = 2,
         .ClanLevel = 3},
        {.Id = 9, .Name = "Sleeper", .Score = 50, .Place = PlayerPlace::Offline},
    };
    const Ref<Node> list = stage.Root->FindDeep("Players");
    for (int index = 0; index < list->ChildCount(); ++index) {
        list->Child(index)->Get<PlayerRow>()->Show(players.at(index), index);
    }
    EXPECT_EQ(list->Child(1)->Find<Text>("Name")->Written(), Markup::Literal(players.at(1).Name))
        << "a player's name is never markup or a key";

    const std::vector<std::string> lines{"pic,2400,Red,ahoy, all", "Captain,my own words", "pic,oops,Bad,never shown"};
    const Ref<ChatList> chat = stage.The<ChatList>("Chat");
    chat->Rebuild(4, [&](ChatLineView& line, int index) {
        if (index == 3) {
            line.ShowNotice(ChatLineKind::Room, "[[chat_room_invite]]", {Markup::Literal("Red")}, {&line, [] {}});
            return;
        }
        const auto record = ChatRecord::ParseTalk(lines.at(index));
        if (!record) {
            line.GetNode()->SetActive(false);
            return;
        }
        line.ShowTalk(*record, 0, index == 1);
    });
    stage.Step(3);
    EXPECT_EQ(chat->LineCount(), 4);
    stage.Shoot("widgets/gallery");
    EXPECT_EQ(stage.The<Text>("Clock")->Written(), "01:02:06") << "rounds up";
}

/// A paid request that the test answers by hand.
class PaidRequests : public SharedWidgets {
protected:
    Task<PaidOutcome> IAnswer() {
        ++sent;
        co_await Until([this] { return answered; });
        co_return outcome;
    }

    PaidAction::Request Buy(Price cost) {
        return {.Cost = cost,
                .Send = [this] { return IAnswer(); },
                .Refusals = {{3, "[[gold_not_enough]]"}},
                .OnSuccess = {paid, [this] { ++succeeded; }}};
    }

    Stage stage{R"(<Box name="Shop"><PaidAction/></Box>)"};
    Ref<PaidAction> paid = stage.The<PaidAction>("Shop");
    PaidOutcome outcome;
    bool answered = false;
    int sent = 0;
    int succeeded = 0;
};

TEST_F(PaidRequests, RunsOneAtATimeAndTheSuccessStepAfterTheAnswer) {
    EXPECT_TRUE(paid->Run(Buy({Currency::Gold, 1000})));
    EXPECT_FALSE(paid->Run(Buy({Currency::Gold, 1000}))) << "a second press while one runs does nothing";
    stage.Step(3);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(succeeded, 0);
    outcome = {.Success = true, .Code = 1, .Name = "Success"};
    answered = true;
    stage.Step(2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(paid->Busy());
    EXPECT_TRUE(paid->Run(Buy({Currency::Gold, 1000}))) << "free again once it has ended";
}

TEST_F(PaidRequests, AShortfallSendsNothingAndSaysSo) {
    EXPECT_FALSE(paid->Run(Buy({Currency::Gems, 81})));
    stage.Step(2);
    EXPECT_EQ(sent, 0);
    ASSERT_TRUE(stage.Root->FindDeep("PromptDialog"));
    EXPECT_TRUE(paid->Run(Buy({Currency::Gems, 80}))) << "exactly the balance is enough";
    EXPECT_TRUE(paid->CheckBalance({Currency::None, 5})) << "what costs nothing is never short";
}

TEST_F(PaidRequests, ARefusalShowsItsPromptOrItsName) {
    paid->Run(Buy({Currency::Gold, 10}));
    outcome = {.Success = false, .Code = 3, .Name = "Err_GoldNotEnough"};
    answered = true;
    stage.Step(3);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(stage.Root->FindDeep("PromptDialog")) << "a refusal with a prompt of its own";

    answered = false;
    paid->Run(Buy({Currency::Gold, 10}));
    outcome = {.Success = false, .Code = 9, .Name = "Err_Closed"};
    answered = true;
    stage.Step(3);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(stage.Root->FindDeep("TextTips")) << "a refusal without one shows its name";
}

TEST_F(SharedWidgets, ACountdownFinishesOnceAtZeroAndGoesOnAfterBeingHidden) {
    Stage stage(R"(<Text name="Left"><Countdown format="Clock"/></Text>)");
    const Ref<Countdown> countdown = stage.The<Countdown>("Left");
    int finished = 0;
    countdown->Finished.Join(countdown, [&] { ++finished; });
    countdown->CountFrom(2.5);
    stage.Step();
    EXPECT_EQ(stage.The<Text>("Left")->Written(), "00:00:03");
    countdown->GetNode()->SetActive(false);
    stage.MoveDate(2);
    stage.Step();
    EXPECT_EQ(finished, 0) << "hidden, it does not tick";
    countdown->GetNode()->SetActive(true);
    stage.Step();
    EXPECT_EQ(stage.The<Text>("Left")->Written(), "00:00:01");
    stage.MoveDate(5);
    stage.Step(3);
    EXPECT_EQ(stage.The<Text>("Left")->Written(), "00:00:00");
    EXPECT_EQ(finished, 1);
}

} // namespace
