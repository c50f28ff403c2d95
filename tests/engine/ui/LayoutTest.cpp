/*
 * Checks where elements land and what is drawn there, on a screen of 1920 by 1080 unless a test
 * changes the window. PlaceOf turns an element's own bounds into whole screen pixels, measured
 * from the bottom left. Bitmap rows count from the top instead, so a small y in the drawing tests
 * is near the upper edge.
 */
#include "engine/os/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/Stage.h"

#include <gtest/gtest.h>

namespace {

/// Left, bottom, width and height on the screen, in whole pixels.
std::array<int, 4> PlaceOf(const Stage& stage, std::string_view name) {
    const Rect& rect = *stage.The<Rect>(name);
    // Both corners go through the conversion and the size is their difference, so the scale of the
    // canvas is included.
    const Vec2 min = rect.ToScreen(rect.LocalBounds().Min);
    const Vec2 size = rect.ToScreen(rect.LocalBounds().Max) - min;
    return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(size.x), RoundToInt(size.y)};
}

} // namespace

TEST(Layout, PlacesByAnchorFlowAndGrid) {
    // The first box ends 10 short of the top right corner: 1920 - 10 - 100 = 1810 and 1080 - 10 -
    // 50 = 1020. In the first row, 1900 less two gaps and the fixed 100 leaves 1760, or 880 for
    // each of the other two boxes. An inactive child takes neither room nor a gap: 5 + 40 + 10 +
    // 20 + 5 = 80. The grid has room for two cells in 250, so the third starts a new line at 1080
    // - 100 - 10 - 100 = 870.
    const std::vector<std::pair<std::string, std::array<int, 4>>> cases = {
        {R"(<Box name="It" size="100 50" anchor="top-right" margin="10"/>)", {1810, 1020, 100, 50}},
        {R"(<Box name="It" size="100 50" anchor="center" pivot="bottom" at="5 5"/>)", {915, 545, 100, 50}},
        {R"(<Box name="It" size="50% fill" anchor="left" margin="0 20 0 60"/>)", {0, 60, 960, 1000}},
        {R"(<Row size="fill" gap="20" padding="10"><Box width="100"/><Box name="It"/><Box/></Row>)",
         {130, 10, 880, 1060}},
        {R"(<Row name="It" gap="10" padding="5"><Box size="40"/><Box size="60" active="false"/><Box size="20"/></Row>)",
         {920, 515, 80, 50}},
        {R"(<Column size="fill" justify="spread" align="right"><Box size="10"/><Box name="It" size="10"/></Column>)",
         {1910, 0, 10, 10}},
        {R"(<Column name="It" width="100"><Text fontSize="40" text="一二三四五"/></Column>)", {910, 465, 100, 150}},
        {R"(<Grid anchor="top-left" width="250" gap="10" align="left">
              <Box size="100"/><Box size="100"/><Box name="It" size="100"/></Grid>)",
         {0, 870, 100, 100}},
        {R"(<Image name="It" sprite="kit/band" height="32"/>)", {832, 524, 256, 32}},
    };
    for (const auto& [xml, place] : cases) {
        EXPECT_EQ(PlaceOf(Stage(xml), "It"), place) << xml;
    }
}

TEST(Layout, IsUpToDateWithoutAFrame) {
    const Stage stage(
        R"(<Row anchor="top-left"><Text name="Price" fontSize="40" text="一"/><Box name="Icon" size="50"/></Row>)");
    // No frame runs after this; three characters at size 40 must already measure 120 and push the
    // icon along.
    stage.The<Text>("Price")->SetText("一二三");
    EXPECT_FLOAT_EQ(stage.The<Text>("Price")->PreferredWidth(), 120);
    EXPECT_EQ(PlaceOf(stage, "Icon")[0], 120);

    const Ref<Node> icon = stage.The<Rect>("Icon")->GetNode();
    // The copy goes in front of the icon in the row's order. With the price gone the copy fills 0
    // to 50 and the icon 50 to 100, so its centre is at 75.
    icon->Instantiate(icon->Parent())->MoveToBack();
    stage.The<Text>("Price")->GetNode()->SetActive(false);
    EXPECT_FLOAT_EQ(icon->Get<Rect>()->WorldPosition().x, 75);
}

// In Outer's coordinates, centred on 0, the inner box reaches from -200 to 0 across. Half sticks
// out of it by 50, so its shown part ends at 0. Away begins at 250, above the upper edge at 200,
// and nothing of it remains.
TEST(Layout, ShownBoundsAreCutByEveryClippingRectangleAbove) {
    const Stage stage(R"(<Box name="Outer" size="400" clip="true">
                           <Box size="200 400" anchor="left" clip="true">
                             <Box name="Half" size="100" anchor="top-right" at="50 0"/>
                             <Box name="Away" size="100" at="0 300"/>
                           </Box>
                         </Box>)");
    const Rect& outer = *stage.The<Rect>("Outer");
    EXPECT_EQ(stage.The<Rect>("Half")->BoundsIn(outer), (Bounds{{-50, 100}, {50, 200}}));
    EXPECT_EQ(stage.The<Rect>("Half")->ShownBoundsIn(outer), (Bounds{{-50, 100}, {0, 200}}));
    EXPECT_TRUE(stage.The<Rect>("Away")->ShownBoundsIn(outer).IsEmpty());
}

TEST(Layout, AMovedNodeKeepsItsOffsetWhenTheScreenChangesShape) {
    Stage stage(R"(<Box name="It" size="100" anchor="top-right"/>)");
    stage.The<Rect>("It")->GetNode()->SetPosition({1860, 1000, 0});
    // At the anchor the centre would be at 1870, 1030, so the move is kept as an offset of -10,
    // -30.
    EXPECT_EQ(stage.The<Rect>("It")->AnchoredPosition(), Vec2(-10, -30));

    Window::SetSize({960, 720});
    stage.Step();
    // The canvas keeps its width of 1920 and grows in height to match the window, at half scale.
    // The corner at 1810, 1310 on the canvas is therefore at 905, 655 on the screen.
    EXPECT_EQ(stage.Root->Get<Rect>()->Size(), Vec2(1920, 1440));
    EXPECT_EQ(PlaceOf(stage, "It"), (std::array{905, 655, 50, 50}));
}

TEST(Drawing, ClipsFillsAndFades) {
    Stage stage(R"(<Box sprite="kit/white" color="black"/>
        <Box size="200" anchor="top-left" clip="true"><Image sprite="kit/white" size="600"/></Box>
        <Image sprite="kit/circle" size="200" anchor="top-right" towards="clockwise" fill="0.25"/>
        <Box size="200" anchor="bottom-left" sprite="kit/white" color="#FF0000" grey="true"><AlphaGroup alpha="0.5"/></Box>)");
    const Bitmap picture = stage.Shoot("engine/drawing");
    // The image is 600 wide, but the box clips it at 200: white at 195, black at 205.
    EXPECT_EQ(picture.At(195, 100).r, 1);
    EXPECT_EQ(picture.At(205, 100).r, 0);
    // The circle's centre is at 1820, 100. A quarter filled clockwise from the top covers the
    // upper right, where this point lies, and not the lower right of the next.
    EXPECT_EQ(picture.At(1860, 60).r, 1);
    EXPECT_EQ(picture.At(1860, 140).r, 0);
    const Color faded = picture.At(100, 1000);
    // Grey turns the red into equal channels, and the group's alpha then fades it over the black.
    EXPECT_EQ(faded.r, faded.g);
    EXPECT_NEAR(faded.r, 0.13, 0.04);
}

TEST(Drawing, AChartIsPaintedInItsOwnColourOverThePictureBeforeIt) {
    Stage stage(R"(<Box sprite="kit/white" color="black"/>
        <Image sprite="kit/circle" color="#0000FF" size="400"/>
        <RadarImage sprite="kit/white" color="#FF0000" size="380" corners="5" distances="1, 0.5, 1, 1, 1"/>)");
    const Bitmap picture = stage.Shoot("engine/chart");
    const Color middle = picture.At(960, 540);
    EXPECT_EQ(middle.r, 1);
    EXPECT_EQ(middle.b, 0);
    // The circle's radius is 200, so this point would be blue without the chart, whose own radius
    // is 190.
    EXPECT_EQ(picture.At(960, 540 - 180).r, 1) << "the first corner, at the full radius, is at the top";
}
