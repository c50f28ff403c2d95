/*
 * Drives whole controls as a user would, with taps, drags, keys and typing on a stage built from
 * XML, and reads what they report, show and hold. Reports at the root collects the values that
 * template actions send up, in order. NumberedRow gives list cells names made of their index, so
 * the list tests can find a row by name. The last tests render to a bitmap or look for what can be
 * reached on the screen.
 */
#include "engine/core/files/Content.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/draw/Sprite.h"
#include "tests/engine/ui/Stage.h"

#include <gtest/gtest.h>

/// Keeps what the controls below it report.
class Reports : public Component {
public:
    void Note(const std::string& value) { Heard.push_back(value); }

    std::vector<std::string> Heard;

private:
    REFLECT(Reports, Component, Actions(Note));
};

class NumberedRow : public Component, public ListCell {
public:
    // The name follows the index whenever a cell is given another row, so "Row5002" finds
    // whichever cell shows that row now.
    void ScrollCellIndex(int index) override { GetNode()->SetName(fmt::format("Row{}", index)); }

private:
    REFLECT(NumberedRow, Component);
};

REGISTER(Reports);
REGISTER(NumberedRow);

using Heard = std::vector<std::string>;

TEST(Controls, ReportThroughTheirTemplateActions) {
    Stage stage(R"xml(<Reports/><Column>
        <Button name="Go" click="Note(go)"/>
        <Button name="Locked" click="Note(locked)" interactable="false"/>
        <Toggle name="Music" change="Note"/>
        <Tabs name="Pages" change="Note"><Tab name="First" on="true"/><Tab name="Second"/></Tabs>
        <Slider name="Amount" min="1" max="9" value="1" whole="true" change="Note"/>
        <DropDown name="Choice" options="a, b, c" change="Note"/>
      </Column>)xml");
    // The locked button and the second tap on a tab that is already on report nothing. The slider
    // is tapped in its middle, halfway from 1 to 9, and gives 5. Tabs and options report their
    // index from 0, and Choice has to be tapped first to open the list that holds Option2.
    for (const char* name : {"Go", "Locked", "Music", "Second", "Second", "Amount", "Choice", "Option2"}) {
        stage.Tap(name);
    }
    EXPECT_EQ(stage.Root->Get<Reports>()->Heard, (Heard{"go", "true", "1", "5", "2"}));
    EXPECT_FALSE(stage.IsShown("First/On"));
    EXPECT_EQ(stage.TextOf("Choice"), "c");
    EXPECT_FALSE(stage.IsShown("Option2"));

    // The drag goes far beyond the end of the slider, and the value stops at its maximum.
    stage.Drag("Amount", {900, 0});
    EXPECT_EQ(stage.The<Slider>("Amount")->GetValue(), 9);
}

TEST(TextInput, EditsByCharacterWithinItsLimit) {
    Stage stage(R"(<Reports/><TextInput name="Name" limit="5" submit="Note"/>)");
    const Ref<TextInput> field = stage.The<TextInput>("Name");
    std::vector<int> overflows;
    TextInput::Overflowed.Join(stage.Root->Get<Reports>(), [&](int limit) { overflows.push_back(limit); });
    stage.TypeInto("Name", "黑胡子");
    // The caret moves between the last two characters, and Backspace removes the whole character
    // before it, although that takes three bytes in UTF-8.
    stage.PressKey("Left");
    stage.PressKey("Backspace");

    // The unfinished composition shows at the caret but is not yet part of the text. Backspace
    // during it leaves the field's own characters alone.
    Input::Inject(CompositionEvent{"chuan", 5});
    stage.PressKey("Backspace");
    EXPECT_EQ(field->GetText(), "黑子");
    EXPECT_EQ(stage.TextOf("Shown"), "黑chuan子");

    // Two characters are there and four arrive, but the limit is 5: three go in at the caret, the
    // last is dropped, and the overflow is reported once with the limit.
    stage.Type("船长大人");
    stage.PressKey("Return");
    // Return has submitted the text and ended the editing, so this neither changes the field nor
    // overflows it again.
    stage.Type("late");
    EXPECT_EQ(stage.Root->Get<Reports>()->Heard, Heard{"黑船长大子"});
    EXPECT_EQ(field->GetText(), "黑船长大子");
    EXPECT_EQ(overflows, std::vector{5});
}

TEST(ScrollView, GlidesSpringsBackAndHandsSidewaysDragsOut) {
    Stage stage(R"(<ScrollRow name="Outer" size="400" padding="0" gap="0">
        <ScrollView name="Inner" width="400" padding="0"><Box height="3000"/></ScrollView><Box width="400"/>
      </ScrollRow>)");
    const Ref<ScrollView> inner = stage.The<ScrollView>("Inner");
    // Pulls the content beyond its start; two seconds later it has sprung back to 0.
    stage.Drag("Inner", {0, -150});
    stage.RunFor(2);
    EXPECT_EQ(inner->Offset(), Vec2(0));

    Finger finger = stage.Press("Inner");
    for (int frame = 0; frame < 5; ++frame) {
        finger.MoveBy({0, 30});
    }
    finger.Lift();
    stage.RunFor(3);
    // The finger moved 5 * 30 = 150, so anything above 160 comes from gliding on after the lift.
    EXPECT_GT(inner->Offset().y, 160);

    const Vec2 rested = inner->Offset();
    // Inner scrolls only up and down, so a sideways drag must pass to the row around it and leave
    // Inner where it rested.
    stage.Drag("Inner", {-100, 0});
    EXPECT_EQ(inner->Offset(), rested);
    EXPECT_GT(stage.The<ScrollView>("Outer")->Offset().x, 50);
}

TEST(RecycledList, KeepsOnlyTheRowsInViewOnEitherAxis) {
    for (const std::string xml :
         {R"(<List name="It" size="500" gap="0"><Box size="fill 100"><NumberedRow/></Box></List>)",
          R"(<List name="It" size="500" gap="0" style="horizontal" lanes="2">
                                       <Box size="200 fill"><NumberedRow/></Box></List>)"}) {
        Stage stage(xml);
        const Ref<RecycledList> list = stage.The<RecycledList>("It");
        list->Show(10'000, 5'000);
        // One line before the first asked for is still partly in view. A line holds as many cells
        // as there are lanes, so the first visible index is lower by that number.
        EXPECT_EQ(list->FirstVisible(), 5'000 - list->Lanes) << "the padding shows the end of the line before";
        EXPECT_EQ(list->CellAt(5'002)->Name(), "Row5002");

        list->ScrollToCell(9'999, 0.5F);
        // Runs longer than the half second given to the scroll, so the list is at rest when the
        // row is looked for.
        stage.RunFor(1);
        EXPECT_TRUE(stage.The<Rect>("It")->ContainsScreenPoint(stage.The<Rect>("Row9999")->ScreenCenter()));
        // Out of 10,000 entries just a handful have nodes: the number depends on the view and not
        // on the count.
        EXPECT_LE(list->GetContent()->GetNode()->ChildCount(), 9);

        list->SetCount(0);
        list->RefreshCells();
        EXPECT_FALSE(stage.IsShown("Row9999"));
        EXPECT_TRUE(stage.IsShown("Empty"));
    }
}

TEST(RecycledList, LeftToAutoIsAsTallAsItsRowsUpToItsLimit) {
    Stage stage(R"(<Column name="Panel" width="400" padding="10">
        <List name="It" style="inset" size="fill auto" maxSize="0 500" gap="4" padding="8" empty="none">
          <Box size="fill 100"><NumberedRow/></Box></List></Column>)");
    const Ref<RecycledList> list = stage.The<RecycledList>("It");
    const Ref<Rect> panel = stage.The<Rect>("Panel");
    // Two rows need 8 + 100 + 4 + 100 + 8 = 220 and three need 324. Nine would need 948 and are
    // held at the limit of 500. The panel adds its padding of 10 above and below.
    for (const auto& [rows, height] : {std::pair{2, 8 + 100 + 4 + 100 + 8}, {3, 8 + 3 * 100 + 2 * 4 + 8}, {9, 500}}) {
        list->Show(rows);
        stage.RunFor(0.1F);
        EXPECT_FLOAT_EQ(stage.The<Rect>("It")->Height(), static_cast<float>(height)) << rows << " rows";
        EXPECT_FLOAT_EQ(panel->Height(), static_cast<float>(height + 20)) << rows << " rows";
    }
    list->Show(0);
    stage.RunFor(0.1F);
    // 16 is the list's own padding, so a greater height means that the note has room inside it.
    EXPECT_GT(stage.The<Rect>("It")->Height(), 16) << "room for the empty note";
}

TEST(Kit, EverySpriteCanBeDrawn) {
    for (const std::string& name : Content::List("sprites", ".svg")) {
        // The names come from the content folder, so a new sprite is covered without a change
        // here. The scale asked for makes the sprite 16 wide.
        const Shared<Sprite> sprite = Sprite::Get(name);
        EXPECT_TRUE(sprite->CellAt(Vec2(16 / sprite->WholeSize().x)).Page) << name;
    }
}

TEST(Kit, AFieldKeepsItsCaretInViewAndAListOpensWhereItFits) {
    Stage stage(R"(<Screen><Row size="fill" gap="32">
        <List name="Cards" style="inset" lanes="3"><Box style="card" size="fill 200"><NumberedRow/></Box></List>
        <Panel>
          <TextArea name="Letter"/><TextInput name="Line"/><DropDown name="Choice" options="一, 二, 三, 四"/>
        </Panel></Row></Screen>)");
    stage.The<RecycledList>("Cards")->Show(40);
    for (const char* name : {"Letter", "Line"}) {
        // Each asterisk becomes a sentence of ten characters, which makes the text long enough to
        // scroll within the field. The caret stands at its end and must have been followed.
        stage.TypeInto(name, ReplaceAll("****************", "*", "扬帆起航，乘风破浪。"));
        const Ref<Rect> field = stage.The<Rect>(name);
        EXPECT_TRUE(field->ContainsScreenPoint(field->GetNode()->Find<Rect>("Shown/Caret")->ScreenCenter())) << name;
    }
    stage.Tap("Choice");
    stage.Shoot("engine/kit");
    // The first and the last option must both be reachable, so the open list may not run off the
    // screen.
    EXPECT_TRUE(stage.CanReach("Option0") && stage.CanReach("Option3"));
}

namespace {

/// How many pixels of the picture are mostly red, and how many mostly blue.
std::pair<int, int> RedAndBlue(const Bitmap& picture) {
    int red = 0;
    int blue = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color pixel = picture.At(x, y);
            // One channel must be strong and the other two weak, so white, grey and the faint
            // pixels at the edge of a glyph count as neither.
            red += pixel.r > 0.6F && pixel.g < 0.3F && pixel.b < 0.3F ? 1 : 0;
            blue += pixel.b > 0.6F && pixel.r < 0.3F && pixel.g < 0.3F ? 1 : 0;
        }
    }
    return {red, blue};
}

} // namespace

TEST(Text, PictographsTakeTheirOwnColourOverTheirRunsAndTheWordsKeepTheirs) {
    // The angle brackets in Emoji are escaped for XML, so the colour tag reaches the text as
    // markup. It puts both the word and the ship into a blue run.
    Stage stage(R"(<Screen><Column>
        <Text name="Words" fontSize="160" color="#0000FF" text="海"/>
        <Text name="Emoji" fontSize="160" color="#0000FF" pictographColor="#FF0000" text="&lt;color=#0000FF&gt;海🚢&lt;/color&gt;"/>
        <Text name="Plain" fontSize="160" color="#0000FF" text="🚢"/>
        </Column></Screen>)");
    // One text is active at a time, so the counts in each picture belong to it alone. The word by
    // itself gives the amount of blue to compare with.
    stage.Root->FindDeep("Emoji")->SetActive(false);
    stage.Root->FindDeep("Plain")->SetActive(false);
    stage.Step();
    const auto [wordRed, wordBlue] = RedAndBlue(stage.Shoot("engine/pictograph_word"));
    EXPECT_EQ(wordRed, 0);

    stage.Root->FindDeep("Words")->SetActive(false);
    stage.Root->FindDeep("Emoji")->SetActive(true);
    stage.Step();
    const auto [red, blue] = RedAndBlue(stage.Shoot("engine/pictograph_coloured"));
    EXPECT_GT(red, 400) << "the ship is drawn in the pictographs' colour";
    // Half is enough to show that the word is still blue, without asking for the same pixels in
    // another picture.
    EXPECT_GT(blue, wordBlue / 2) << "the word beside it keeps the colour of its run";

    stage.Root->FindDeep("Emoji")->SetActive(false);
    stage.Root->FindDeep("Plain")->SetActive(true);
    stage.Step();
    EXPECT_EQ(RedAndBlue(stage.Shoot("engine/pictograph_plain")).first, 0) << "without a colour of their own";
}
