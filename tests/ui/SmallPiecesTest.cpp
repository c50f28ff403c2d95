// The small shared controls and the rank list, tapped as a player taps them and photographed.

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/os/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "tests/engine/ui/Stage.h"
#include "tests/ui/MenuPlayer.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/widgets/AmountSlider.h"
#include "ui/widgets/BubbleToggle.h"
#include "ui/widgets/CountUp.h"
#include "ui/widgets/GreyButton.h"
#include "ui/widgets/RankList.h"
#include "ui/widgets/RewardFlight.h"
#include "ui/widgets/TabStrip.h"
#include "ui/widgets/TipBubble.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

/// A weekly ranking's row for the preview: the menu's own row, filled from the test's entries.
class PreviewRankCell : public Component, public ListCell {
public:
    // Static because the cells are created from markup and get just an index, so the rows are
    // looked up here. Entries must be filled before a list asks for its cells.
    static inline std::vector<Msg::Player4Rank> Entries;

    // Needs a TopRankItemUI on the same node, which the RankRow markup provides. The index counts
    // from 0, and at() throws for one beyond the entries.
    void ScrollCellIndex(int index) override { Get<TopRankItemUI>()->Init(Entries.at(index), index, true); }

    void OnClaim() { ++Claims; }
    static inline int Claims = 0;

private:
    // Listing OnClaim under Actions makes it reachable by name, which the act="OnClaim" of the
    // GreyButton in the markup relies on.
    REFLECT(PreviewRankCell, Component, Actions(OnClaim));
};

REGISTER(PreviewRankCell);

namespace {

constexpr int EntryCount = 40;
// Far enough down that the own row is not among the first ones shown, so jumping to it has to
// scroll the list.
constexpr int OwnPlace = 26;

std::vector<Msg::Player4Rank> Ranking() {
    std::vector<Msg::Player4Rank> entries;
    for (int place = 1; place <= EntryCount; ++place) {
        Msg::Player4Rank entry;
        // 7 marks the player's own entry; the others run from 101 to 140 and cannot collide with
        // it.
        entry.set_id(place == OwnPlace ? 7 : 100 + place);
        entry.set_name(place == OwnPlace ? "Captain" : fmt::format("船长{}", place));
        entry.set_rank(place);
        entry.set_score(3000 - place * 60);
        entry.set_weekscore(900 - place * 20);
        // Gives rises, falls and no change in one list: place 1 gets 1, place 3 gets 0 and place 5
        // gets -5.
        entry.set_leaguerankchange(place % 5 == 0 ? -place : place % 3);
        entries.push_back(entry);
    }
    return entries;
}

// The two columns bound as Pages stand in the order of the tabs, week then season. Tip and Anchor
// are the two children of their box, a number that the flight test counts on.
const std::string Board = R"(
<Box style="backdrop">
  <Row size="fill" padding="40" gap="32" align="top">
    <Panel width="fill" padding="40" gap="24">
      <TabStrip tabs="Tabs"/>
      <Tabs name="Tabs">
        <Tab name="Week" text="本周"><RedDot name="Dot" active="false"/></Tab>
        <Tab name="Season" text="赛季"><RedDot name="Dot" active="false"/></Tab>
      </Tabs>
      <Column name="WeekPage" bind="Pages" width="fill" gap="16">
        <RankList/>
        <List bind="Rows" size="fill 520" gap="8">
          <RankRow><TopRankItemUI scoreIconSpr1="icons/trophy" scoreIconSpr2="icons/medal"/><PreviewRankCell/>
            <Image bind="Arena" size="72"/><Image bind="ScoreIcon" size="52"/>
            <Text bind="ScoreText" style="number" width="128"/></RankRow>
        </List>
        <Box bind="Own" size="fill 120">
          <With.Button click="OnOwnClick"/>
          <RankRow><TopRankItemUI scoreIconSpr1="icons/trophy" scoreIconSpr2="icons/medal"/><PreviewRankCell/>
            <Image bind="Arena" size="72"/><Image bind="ScoreIcon" size="52"/>
            <Text bind="ScoreText" style="number" width="128"/></RankRow>
        </Box>
      </Column>
      <Column name="SeasonPage" bind="Pages"><Text text="[[quality4]]"/></Column>
    </Panel>
    <Panel width="720" padding="40" gap="32">
      <PreviewRankCell/>
      <Button name="Claim" style="primary" text="[[chat_give]]"><GreyButton act="OnClaim"/></Button>
      <AmountSlider name="Amount"/>
      <Text name="Gold" style="title number"><CountUp/></Text>
      <Box size="fill 200"><TipBubble name="Tip"/><Image name="Anchor" sprite="icons/help" size="64" anchor="bottom"/></Box>
    </Panel>
  </Row>
</Box>)";

class SmallPieces : public MenuPlayer {
protected:
    // Both fields are static and outlive a test, so they are set afresh here. The stage member is
    // already built when this body runs; the tests ask for rows later, through Show.
    SmallPieces() {
        PreviewRankCell::Entries = Ranking();
        PreviewRankCell::Claims = 0;
    }

    Stage stage{Board};
};

TEST_F(SmallPieces, BoardOfTheSmallControlsAndARanking) {
    const Ref<RankList> ranks = stage.Root->GetBelow<RankList>();
    // Show takes the own place as an index from 0, so place 26 is passed as 25.
    ranks->Show(EntryCount, OwnPlace - 1);
    const Ref<TabStrip> strip = stage.Root->GetBelow<TabStrip>();
    strip->SetDot(1, true);
    stage.The<AmountSlider>("Amount")->SetRange(1, 10);
    stage.The<CountUp>("Gold")->CountTo(12500, 0.5F);
    stage.The<GreyButton>("Claim")->SetGrey(true, "[[gold_not_enough]]");
    stage.Step(2);
    stage.The<TipBubble>("Tip")->ShowAt(stage.Root->FindDeep("Anchor"), "[[chest_promised]]");
    // Longer than the half second of the count, so the number has reached its target and the tip
    // its full size.
    stage.RunFor(0.6F);
    EXPECT_EQ(stage.The<Text>("Gold")->Written(), "12,500");
    EXPECT_FLOAT_EQ(stage.Root->FindDeep("Tip")->LocalScale().x, 1);
    stage.Shoot("widgets/small_pieces");

    ranks->JumpToOwn();
    stage.RunFor(0.5F);
    // The list reuses its cells, so a row has one just while it is in or near the view.
    EXPECT_TRUE(stage.Root->GetBelow<RecycledList>()->CellAt(OwnPlace - 1)) << "the own entry is in view";
    stage.Tap("Season");
    stage.Step(2);
    EXPECT_EQ(strip->Selected(), 1);
    EXPECT_FALSE(stage.Root->FindDeep("WeekPage")->Active());
    EXPECT_TRUE(stage.Root->FindDeep("SeasonPage")->Active());
}

TEST_F(SmallPieces, AGreyButtonSaysWhyAndActsOnceItIsNot) {
    stage.The<GreyButton>("Claim")->SetGrey(true, "[[gold_not_enough]]");
    stage.Tap("Claim");
    stage.Step(2);
    EXPECT_EQ(PreviewRankCell::Claims, 0);
    stage.The<GreyButton>("Claim")->SetGrey(false);
    stage.Tap("Claim");
    stage.Step(2);
    EXPECT_EQ(PreviewRankCell::Claims, 1);
}

TEST_F(SmallPieces, TheAmountStaysWholeAndWithinItsBounds) {
    const Ref<AmountSlider> amount = stage.The<AmountSlider>("Amount");
    amount->SetRange(1, 5);
    std::vector<int> changes;
    amount->Changed.Join(amount, [&](int value) { changes.push_back(value); });
    stage.Tap("Less");
    stage.Tap("More");
    stage.Tap("More");
    amount->SetValue(99);
    // An upper bound below the lower one leaves the lower as the one allowed value, here 3.
    amount->SetRange(3, 2);
    EXPECT_EQ(amount->Value(), 3);
    // Less at the lower bound of 1 reports nothing. The two taps on More give 2 and 3, 99 is cut
    // to 5, and the last range pulls the value to 3.
    EXPECT_EQ(changes, (std::vector<int>{2, 3, 5, 3}));
}

TEST_F(SmallPieces, TheTipGrowsInAFifteenthAndShrinksInLessThanATenth) {
    const Ref<TipBubble> tip = stage.The<TipBubble>("Tip");
    // Without an anchor the tip still opens.
    tip->ShowAt(nullptr, "[[chest_promised]]");
    stage.RunFor(BubbleToggle::InSeconds / 2);
    const float halfway = tip->GetNode()->LocalScale().x;
    // Wide bounds, because time advances in whole frames and need not stop exactly at the half.
    EXPECT_GT(halfway, 0.2F);
    EXPECT_LT(halfway, 0.8F);
    stage.RunFor(BubbleToggle::InSeconds);
    EXPECT_FLOAT_EQ(tip->GetNode()->LocalScale().x, 1);
    tip->Hide();
    stage.RunFor(BubbleToggle::OutSeconds + 0.05F);
    EXPECT_FLOAT_EQ(tip->GetNode()->LocalScale().x, 0);
}

TEST_F(SmallPieces, FlyingIconsClimbFiveAtATimeAndLeaveNoneBehind) {
    const Ref<Node> icon = stage.Root->FindDeep("Anchor");
    int arrived = 0;
    // 23 holds four whole fives, so four icons fly and 3 remain. The callback runs once for each
    // arriving icon and adds 5, which makes 20.
    const int flying = RewardFlight::FlyAmount(icon, stage.Root->FindDeep("Claim"), stage.Root->FindDeep("Gold"), 23,
                                               {icon, [&] { arrived += RewardFlight::PerIcon; }});
    EXPECT_EQ(flying, 4);
    stage.RunFor(0.3F);
    EXPECT_EQ(arrived, 0) << "they scatter first";
    stage.RunFor(1.5F);
    EXPECT_EQ(arrived, 20) << "the remainder below five does not fly";
    stage.Step(2);
    // The two are Tip and Anchor from the markup; a copy left beside its source would raise the
    // number.
    EXPECT_EQ(stage.Root->FindDeep("Anchor")->Parent()->ChildCount(), 2) << "every copy is gone";
}

} // namespace
