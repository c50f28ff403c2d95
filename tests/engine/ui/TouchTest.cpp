/*
 * Drives fingers, drags and keys over small XML scenes and checks which controls hear of them, and
 * in what order. The probes write to one shared list; a test acts, then takes the list and
 * compares it whole, so an extra or missing event fails as much as a wrong one.
 */
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/input/Pointer.h"
#include "tests/engine/ui/Stage.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;
Events events;

// Leaves the list empty, so a second call within one test sees only what came after the first.
Events TakeEvents() {
    return std::exchange(events, {});
}

} // namespace

/// Notes what happens to its node, as "Name:event".
class TouchProbe : public Component, public PressListener, public HoverListener {
public:
    void OnPress(const Pointer&) override { Note("press"); }
    // A finger that is taken away also ends here, told apart by its Cancelled flag. Moved counts
    // from where the press began, so key D with a reach of 50 gives (50, 0).
    void OnRelease(const Pointer& pointer) override {
        Note(pointer.Cancelled ? "cancel" : "release");
        Moved = pointer.Position - pointer.PressPosition;
    }
    void OnTap(const Pointer&) override { Note("tap"); }
    // Note drops the empty name, so only a probe with hovers="true" tells of entering and leaving.
    void OnPointerEnter(const Pointer&) override { Note(Hovers ? "enter" : ""); }
    void OnPointerLeave(const Pointer&) override { Note(Hovers ? "leave" : ""); }

    bool Hovers = false;
    Vec2 Moved{0};

private:
    REFLECT(TouchProbe, Component, Fields(Hovers));

    void Note(const std::string& event) const {
        if (!event.empty()) {
            events.push_back(GetNode()->Name() + ":" + event);
        }
    }
};

class HoleInTheLeft : public Component, public HitFilter {
public:
    // On the 1920 wide stage, A's middle lies at x = 960 - 300 = 660 and falls through, while B's
    // at 1260 is caught.
    bool CatchesTouch(Vec2 screenPoint) const override { return screenPoint.x > 960; }

private:
    REFLECT(HoleInTheLeft, Component);
};

REGISTER(TouchProbe);
REGISTER(HoleInTheLeft);

namespace {

const std::string TwoControls = R"(
    <Box name="A" size="200" at="-300 0"><TouchProbe/><KeyFinger left="A" right="D" reach="50"/></Box>
    <Box name="B" size="200" at="300 0"><TouchProbe hovers="true"/><KeyFinger keys="Space"/></Box>)";

} // namespace

TEST(Touch, ADragThatEndsOverAnotherControlTapsNeither) {
    Stage stage(TwoControls);
    // B lies 600 to the right of A, so the finger is lifted over B's middle, yet the release goes
    // to A, which was pressed.
    stage.Drag("A", {600, 0});
    EXPECT_EQ(TakeEvents(), (Events{"A:press", "B:enter", "A:release", "B:leave"}));
}

TEST(Touch, TwoFingersEachHaveTheirOwnPress) {
    Stage stage(TwoControls);
    Finger first = stage.Press("A");
    stage.Tap("B");
    first.Lift();
    EXPECT_EQ(TakeEvents(),
              (Events{"A:press", "B:enter", "B:press", "B:release", "B:tap", "B:leave", "A:release", "A:tap"}));
}

TEST(Touch, KeysAreFingersThatACoverStops) {
    Stage stage(TwoControls + R"(<Box name="Cover" active="false" blocks="true"/>)");
    stage.HoldKey("D");
    stage.PressKey("Space");
    stage.ReleaseKey("D");
    EXPECT_EQ(TakeEvents(),
              (Events{"A:press", "B:enter", "B:press", "B:release", "B:tap", "B:leave", "A:release", "A:tap"}));
    EXPECT_EQ(stage.The<TouchProbe>("A")->Moved, Vec2(50, 0));

    // The same key tapped B while the cover was inactive, so the empty list is the cover's doing.
    stage.The<Rect>("Cover")->GetNode()->SetActive(true);
    stage.PressKey("Space");
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST(Touch, PassesPicturesAndHolesButNotClipsOrBlocks) {
    // Clipped reaches from 75 to 125 above its parent's middle, but the parent ends at 50, so none
    // of it shows.
    Stage stage(TwoControls + R"(
        <Box size="100" at="-300 300" clip="true"><Box name="Clipped" size="50" at="0 100"><TouchProbe/></Box></Box>
        <Box sprite="kit/white"/>
        <Box blocks="true"><HoleInTheLeft/></Box>)");
    EXPECT_TRUE(stage.CanReach("A"));
    EXPECT_FALSE(stage.CanReach("B"));
    EXPECT_FALSE(stage.CanReach("Clipped"));
}

TEST(Touch, AScrollViewTakesTheFingerFromItsRow) {
    Stage stage(R"(<ScrollView size="400"><Box name="Tall" height="600"><TouchProbe/></Box></ScrollView>)");
    // The row is 200 taller than the view, so there is room to scroll by 100.
    stage.Drag("Tall", {0, 100});
    EXPECT_EQ(TakeEvents(), (Events{"Tall:press", "Tall:cancel"}));
}

TEST(Touch, ALockedScrollViewLeavesTheFingerToItsRowAndStaysPut) {
    Stage stage(R"(<ScrollView name="View" size="400"><Box name="Tall" height="600"><TouchProbe/></Box></ScrollView>)");
    const Ref<ScrollView> view = stage.The<ScrollView>("View");
    view->Locked = true;
    stage.Drag("Tall", {0, 100});
    // After 100 the finger is still over the tall row, so the release counts as a tap.
    EXPECT_EQ(TakeEvents(), (Events{"Tall:press", "Tall:release", "Tall:tap"}));
    EXPECT_EQ(view->Offset(), Vec2(0));
}

TEST(Touch, ReachesCameraCanvasesAndThenShapes) {
    Rig rig;
    Templates::Parse(R"(<Node>
        <Camera name="Eye" position="0 0 -50" orthographic="true"><ShapeTaps/></Camera>
        <Node name="Ball"><SphereCollider radius="4"/><TouchProbe/></Node>
        <Canvas space="camera" eye="Eye" distance="10"><Box name="Near" size="200" at="216 0"><TouchProbe/></Box></Canvas>
      </Node>)",
                     "shapes.xml")
        ->Instantiate();
    // 216 canvas units make 2 world units, within the ball's radius of 4. Near therefore covers
    // part of the ball and must win there, while the middle of the screen is clear of it and
    // reaches the ball.
    EXPECT_NEAR(Scenes::Find("Near")->Position().x, 2, 0.001);
    rig.Tap("Near");
    rig.TapAt({640, 360});
    EXPECT_EQ(TakeEvents(),
              (Events{"Near:press", "Near:release", "Near:tap", "Ball:press", "Ball:release", "Ball:tap"}));
}
