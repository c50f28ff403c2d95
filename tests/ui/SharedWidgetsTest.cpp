// The pieces that the menu's screens share, each shown with rows of the real tables, tapped, and photographed.

#include "config/CfgMgr.h"
#include "config/config.pb.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "rules/ChestContents.h"
#include "rules/RewardNumberings.h"
#include "tests/engine/ui/Stage.h"
#include "tests/ui/MenuPlayer.h"
#include "ui/common/LoadingUI.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChatList.h"
#include "ui/widgets/ChestContentsView.h"
#include "ui/widgets/ChestReveal.h"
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

// Puts the shared widgets on a Stage built from markup, finds them by node name or type, feeds
// them data and reads back texts, node states and events. Chat lines, countdowns and coroutines
// need frames to finish, so the tests step the stage before they check the end result. Two derived
// fixtures stand in for the answer to a request: ChestOpenings answers at once through
// Rewards::Cards, while PaidRequests holds its answer back until a flag is set. The chest tests
// also write static state that outlives a fixture.
class SharedWidgets : public MenuPlayer {
protected:
    /// The first rewards of the battle pass's free and paid tracks.
    static std::vector<Reward> PassRewards(int count) {
        std::vector<Reward> rewards;
        for (const auto& row : CfgMgr::All().Get<Config::battle_pass_reward>()->records()) {
            // Tested before a row is converted, so a count of 0 gives nothing. A table with fewer
            // rows than asked for gives a shorter list.
            if (static_cast<int>(rewards.size()) == count) {
                break;
            }
            rewards.push_back(RewardNumberings::Pass(row.type(), row.reward_id(), row.num(), row.module_type()));
        }
        return rewards;
    }
};

// The tests reach the widgets through the name attributes. The icon after an ItemRow is the
// pattern for its entries, so the two rows draw the same kind of data in two looks, and the single
// ChatLine serves the ChatList in the same way.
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
        <Text name="Clock" style="heading number"><Countdown format="Clock"/></Text>
        <Text name="Days" style="heading number"><Countdown/></Text>
        <GradeStars name="Grade"/>
        <Text name="Parts" style="heading"><HaveNeedText/></Text>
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
    // The player holds 80 gems, as the shortfall test below pins, so 500 cannot be paid.
    stage.The<PriceTag>("TooDear")->Show({Currency::Gems, 500});
    stage.The<PriceTag>("Tokens")->ShowAmount(Currency::CrewToken, 40);
    stage.The<ValueLine>("Power")->Show("3,450");
    stage.The<ItemRow>("Rewards")->ShowRewards(PassRewards(5));
    const auto named = PassRewards(12);
    // Entries 5 to 8, which follow the five of the row above, so no table row is drawn twice. The
    // table must have at least nine rows for this slice.
    stage.The<ItemRow>("Named")->ShowRewards({named.begin() + 5, named.begin() + 9});
    // 3725.2 rounds up to 3726 s, which is 01:02:06. The extra 0.2 s leaves room for the frames
    // stepped before the text is checked.
    stage.The<Countdown>("Clock")->CountFrom(3725.2);
    stage.The<Countdown>("Days")->CountFrom(2 * 86400 + 3 * 3600 + 5);
    stage.The<GradeStars>("Grade")->Show(3);
    stage.The<HaveNeedText>("Parts")->Show(12, 30);

    // The second name holds a colour tag, a text key and a placeholder, which would change the
    // picture if the row wrote it unescaped. The third player has no clan and no rank, so the row
    // must also draw from defaults.
    const std::vector<PlayerRowData> players{
        {.Id = 7, .Name = "Captain", .Score = 900, .State = 0, .ClanName = "Gulls", .Rank = 1},
        {.Id = 8,
         .Name = "<color=#ff0000>Red</color> [[key]] #{0}",
         .Score = 2400,
         .State = -2,
         .ClanTag = "T1",
         .ClanName = "North Wind",
         .ClanIcon = 2,
         .ClanLevel = 3},
        {.Id = 9, .Name = "Sleeper", .Score = 50, .State = 3 * 86400},
    };
    const Ref<Node> list = stage.Root->FindDeep("Players");
    // The markup has to hold no more PlayerRow nodes than there are players, or at() throws.
    for (int index = 0; index < list->ChildCount(); ++index) {
        list->Child(index)->Get<PlayerRow>()->Show(players.at(index), index);
    }
    EXPECT_EQ(list->Child(1)->Find<Text>("Name")->Written(), Markup::Literal(players.at(1).Name))
        << "a player's name is never markup or a key";

    const std::vector<std::string> lines{"pic,2400,Red,ahoy, all", "Captain,my own words", "pic,oops,Bad,never shown"};
    const Ref<ChatList> chat = stage.The<ChatList>("Chat");
    // The filler can run in later frames, so what it captures by reference must live until the
    // list is built.
    chat->Rebuild(4, [&](ChatLineView& line, int index) {
        // Index 3 has no entry in lines, so this case must return before the lookup below, which
        // would throw.
        if (index == 3) {
            line.ShowNotice(ChatLineKind::Room, "[[chat_room_invite]]", {Markup::Literal("Red")}, {&line, [] {}});
            return;
        }
        const auto record = ChatRecord::ParseTalk(lines.at(index));
        if (!record) {
            // The line is switched off, not removed, so it still counts towards the four lines
            // expected below.
            line.GetNode()->SetActive(false);
            return;
        }
        line.ShowTalk(*record, 0, index == 1, 0, index == 0 ? "Captain" : "");
    });
    stage.Step(3);
    EXPECT_EQ(chat->LineCount(), 4);
    stage.Shoot("widgets/gallery");
    EXPECT_EQ(stage.The<Text>("Clock")->Written(), "01:02:06") << "rounds up";
}

TEST_F(SharedWidgets, AChatBuildsItsNewestHundredAFewAFrameAndARebuildStopsTheLast) {
    Stage stage(R"(<ScrollView name="Chat" size="1200 800"><ChatList/><ChatLine/></ScrollView>)");
    const Ref<ChatList> chat = stage.The<ChatList>("Chat");
    std::vector<int> filled;
    const auto fill = [&](ChatLineView& line, int index) {
        filled.push_back(index);
        line.ShowTalk({.Name = "Bo", .Text = std::to_string(index)}, 0, false);
    };
    chat->Rebuild(250, fill);
    EXPECT_EQ(chat->LineCount(), ChatList::LinesPerFrame) << "a few at once";
    stage.Step();
    chat->Rebuild(3, fill);
    stage.Step(3);
    EXPECT_EQ(chat->LineCount(), 3);
    // Indices of the first build are still in filled, so just the last three are compared. Had
    // that build gone on, its indices would be mixed in with these or follow them.
    EXPECT_EQ(std::vector<int>(filled.end() - 3, filled.end()), (std::vector<int>{0, 1, 2}));

    filled.clear();
    chat->Rebuild(250, fill);
    // Pushed while only the first frame's share of the history exists, so the lines built
    // afterwards have to go in above it.
    chat->Append([](ChatLineView& line) { line.ShowTalk({.Name = "Al", .Text = "pushed"}, 0, false); });
    stage.RunFor(1);
    const Ref<Node> content = chat->GetNode()->FindDeep("Content");
    EXPECT_EQ(content->Children().back()->FindDeep("Words")->Get<Text>()->Written(), Markup::Literal("pushed"))
        << "a line pushed while the history builds stays at the bottom";
    EXPECT_FALSE(chat->Building());
    EXPECT_EQ(chat->LineCount(), ChatList::MostLines);
    EXPECT_EQ(filled.front(), 150) << "the newest hundred, and the oldest went for the pushed one";
    EXPECT_EQ(filled.back(), 249);
    chat->Append([](ChatLineView& line) { line.ShowNotice(ChatLineKind::System, "[[chat_join]]", {}); });
    EXPECT_EQ(chat->LineCount(), ChatList::MostLines) << "the oldest goes";
}

TEST_F(SharedWidgets, WhatTheTablesLackShowsTheSafePictureAndTheRestStillDraws) {
    Stage stage(R"(<Row name="Rewards" gap="16"><ItemRow/><NamedRewardIcon/></Row>)");
    const Reward unknownShip{.Kind = RewardKind::ShipModulePart, .Id = 9999, .Count = 3, .Module = 2};
    const Reward unknownChest{.Kind = RewardKind::Chest, .Id = 9999, .Count = 1};
    // The empty reward gets no view. With the pattern at index 0, the ship is view 1, the chest
    // view 2 and the gold view 3.
    stage.The<ItemRow>("Rewards")->ShowRewards({unknownShip, Reward{}, unknownChest, Reward::Of(Currency::Gold, 5)});
    stage.Step();
    const auto views = stage.Root->GetAllBelow<RewardView>();
    ASSERT_EQ(views.size(), 4U) << "the pattern and the three that are not of kind None";
    const Ref<RewardView> ship = views.at(1);
    EXPECT_EQ(ship->GetNode()->FindDeep("Icon")->Get<Image>()->GetSprite(), Sprite::Get("icons/token"));
    EXPECT_EQ(ship->GetNode()->FindDeep("Count")->Get<Text>()->Written(), "×3");
    EXPECT_EQ(views.at(3)->GetNode()->FindDeep("Icon")->Get<Image>()->GetSprite(), Sprite::Get("icons/gold"));

    Stage rows(R"(<PlayerRow name="Row"/>)");
    // An empty name, an unreadable avatar, a negative score and an index of -1 together: the row
    // has to get through two frames with them.
    rows.The<PlayerRow>("Row")->Show({.Id = 3, .Name = "", .Avatar = "nonsense::", .Score = -40}, -1);
    rows.Step(2);
    EXPECT_FALSE(rows.Root->FindDeep("Arena")->Active()) << "no league for a score below 0";
}

TEST_F(SharedWidgets, ChestContentsAtTheArena) {
    Stage stage(R"(<Box style="backdrop"><Row gap="40"><Include template="Widgets/ChestContents"/>
                   <Include template="Widgets/ChestContents"/></Row></Box>)");
    // Both copies come from one template and share their node names, so they are told apart by
    // type and order, and names are looked up below one view.
    const auto views = stage.Root->GetAllBelow<ChestContentsView>();
    ASSERT_EQ(views.size(), 2U);
    constexpr int RoyalChest = 6;
    constexpr int SmallChest = 3;
    views.at(0)->Show(RoyalChest, 4);
    views.at(1)->Show(SmallChest, 1);
    stage.Step(2);
    stage.Shoot("widgets/chest_contents");
    // The expected gold is worked out from the same tables, so a change to their numbers does not
    // break the test.
    const auto royal = ChestContents::Of(CfgMgr::All(), RoyalChest, 4);
    EXPECT_EQ(views.at(0)->GetNode()->FindDeep("Gold")->Get<Text>()->Written(), FormatGrouped(royal.Gold));
}

/// Chest openings that the test answers at once.
class ChestOpenings : public SharedWidgets {
protected:
    /// As an answer's handler, appends what it won.
    static Task<bool> IWin(bool success, std::vector<MyCard> cards) {
        // Appends without clearing, so cards left from an earlier opening would stay in front of
        // these unless OpenChest empties the list first.
        Rewards::Cards.insert(Rewards::Cards.end(), cards.begin(), cards.end());
        co_return success;
    }

    /// Runs one opening to its end and says what it returned.
    std::optional<bool> Open(bool success, std::vector<MyCard> cards) {
        std::optional<bool> result;
        // The lambda is a temporary that is gone after this statement while its coroutine may
        // still run, so it captures nothing: the opening and the pointer are parameters, which
        // live in the coroutine's frame.
        host->Start([](ChestReveal::Opening opening, std::optional<bool>* out) -> Task<> {
            *out = co_await ChestReveal::OpenChest(std::move(opening));
        }({.Origin = GameData::TOpenBoxType_Shop, .Quality = 2, .Request = [=] { return IWin(success, cards); }},
                                                                               &result));
        // The opening must end within these frames, because it writes through a pointer to the
        // local result. An empty optional means that it has not returned.
        stage.Step(3);
        return result;
    }

    Stage stage{R"(<Box name="Host"><ItemRow/></Box>)"};
    // Declared after stage because its initialiser looks the node up there.
    Ref<ItemRow> host = stage.The<ItemRow>("Host");
    int entered = 0;
};

TEST_F(ChestOpenings, EnterTheViewOnlyAfterASuccessAndNoteWhereTheCardsComeFrom) {
    ChestReveal::EnterView = {host, [this] { ++entered; }};
    // Differs from the origin that Open passes, so the check for Shop below proves that the
    // opening wrote it.
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    Rewards::Cards = {{.Type = MyCard::Gold, .Num = 1}};
    EXPECT_EQ(Open(false, {}), false);
    EXPECT_TRUE(Rewards::Cards.empty()) << "the cards of an earlier opening are gone before the request";
    EXPECT_EQ(entered, 0) << "a refusal shows nothing";
    EXPECT_EQ(Open(true, {{.Type = MyCard::Gem, .Num = 20}}), true);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(GameData::OpenBoxType, GameData::TOpenBoxType_Shop);
    // The hook is static and its lambda holds this fixture, so it is cleared before the fixture
    // goes.
    ChestReveal::EnterView = {};
}

/// A paid request that the test answers by hand.
class PaidRequests : public SharedWidgets {
protected:
    Task<PaidOutcome> IAnswer() {
        // Counted before the wait, so sent tells that a request went out even while its answer is
        // pending.
        ++sent;
        // The outcome is read after this wait, so a test may set it after Run as long as it does
        // so before the stage steps with answered set.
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
    // The answer flag is still set, but what counts here is that Run accepts a new request.
    EXPECT_TRUE(paid->Run(Buy({Currency::Gold, 1000}))) << "free again once it has ended";
}

TEST_F(PaidRequests, AShortfallSendsNothingAndSaysSo) {
    // One more than the balance of 80.
    EXPECT_FALSE(paid->Run(Buy({Currency::Gems, 81})));
    stage.Step(2);
    EXPECT_EQ(sent, 0);
    ASSERT_TRUE(stage.Root->FindDeep("PromptDialog"));
    EXPECT_TRUE(paid->Run(Buy({Currency::Gems, 80}))) << "exactly the balance is enough";
    // The purchase started above is still waiting for its answer; the balance check works on its
    // own and does not mind a running request.
    EXPECT_TRUE(paid->CheckBalance({Currency::None, 5})) << "what costs nothing is never short";
    EXPECT_FALSE(paid->CheckBalance({Currency::ClanToken, 1}, PaidAction::Shortfall::Toast));
    stage.Step(2);
    EXPECT_TRUE(stage.Root->FindDeep("TextTips")) << "a clan currency says so in a toast";
}

TEST_F(PaidRequests, ARefusalShowsItsPromptOrItsName) {
    paid->Run(Buy({Currency::Gold, 10}));
    outcome = {.Success = false, .Code = 3, .Name = "Err_GoldNotEnough"};
    answered = true;
    stage.Step(3);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(stage.Root->FindDeep("PromptDialog")) << "a refusal with a prompt of its own";

    // Must be reset before the next run. Otherwise the request would not wait and could return the
    // outcome still stored from the first refusal.
    answered = false;
    paid->Run(Buy({Currency::Gold, 10}));
    // Code 9 has no entry in the Refusals that Buy sets up, unlike code 3, so the name is what
    // remains to show.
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
    std::vector<std::int64_t> ticks;
    countdown->Finished.Join(countdown, [&] { ++finished; });
    countdown->Ticked.Join(countdown, [&](std::int64_t seconds) { ticks.push_back(seconds); });
    countdown->CountFrom(2.5);
    stage.Step();
    EXPECT_EQ(stage.The<Text>("Left")->Written(), "00:00:03");
    countdown->GetNode()->SetActive(false);
    // Two of the 2.5 seconds pass while the node is hidden. On its return 0.5 s is left and shows
    // as 1, so the end is kept as a point in time and not summed up from frames.
    stage.MoveDate(2);
    stage.Step();
    EXPECT_EQ(finished, 0) << "hidden, it does not tick";
    countdown->GetNode()->SetActive(true);
    stage.Step();
    EXPECT_EQ(stage.The<Text>("Left")->Written(), "00:00:01");
    stage.MoveDate(5);
    // Further frames at zero, to show that Finished does not fire again.
    stage.Step(3);
    EXPECT_EQ(stage.The<Text>("Left")->Written(), "00:00:00");
    EXPECT_EQ(finished, 1);
    // The 2 is missing because that second went by while the node was hidden.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{3, 1, 0})) << "once for each second shown";

    countdown->CountFrom(std::numeric_limits<double>::quiet_NaN());
    stage.Step();
    EXPECT_EQ(finished, 2) << "what is not a number is nothing left";
    // An endless time must not overflow into a value at or below zero, which would end the
    // countdown.
    countdown->CountFrom(std::numeric_limits<double>::infinity());
    stage.Step();
    EXPECT_GT(countdown->SecondsLeft(), 0);
}

} // namespace
