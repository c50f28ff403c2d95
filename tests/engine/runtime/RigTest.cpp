/*
 * Checks the rig that other tests use to press, tap and scroll like a player. The fixture shows
 * one screen and notes which side's button was clicked, so the order of the notes tells when each
 * click came about. The separate Rigs tests make two rigs in a row, to show that nothing passes
 * from one to the next.
 */
#include "tests/rig/Rig.h"

#include "engine/core/time/Clock.h"
#include "engine/os/Window.h"
#include "engine/scene/Templates.h"
#include "engine/ui/controls/Button.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr const char* Screen = R"(
<Canvas>
  <Box name="Left" anchor="left" size="400 400"><Box name="Go" size="200 100"><With.Button/></Box></Box>
  <Box name="Right" anchor="right" size="400 400"><Box name="Go" size="200 100"><With.Button/></Box></Box>
  <Box name="Away" at="3000 0" size="200 100"><With.Button/></Box>
  <ScrollView size="400 400">
    <Box size="400 2000"/>
    <Box name="Far" size="400 100"><With.Button/><Text text="Ahoy"/></Box>
  </ScrollView>
  <Image name="Cover" anchor="left" size="500 500" blocks="true" active="false"/>
</Canvas>)";

class RigTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the screen already stands, and the rig
    // before the screen.
    RigTest() {
        for (const char* side : {"Left", "Right"}) {
            screen->Find(side)->Find<Button>("Go")->Clicked.Join(screen, [this, side] { clicks.emplace_back(side); });
        }
    }

    Rig rig;
    Ref<Node> screen = Templates::Parse(Screen, "screen.xml")->Instantiate();
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(RigTest, TapsOnlyWhatAFingerCouldReach) {
    rig.Tap("Left/Go");
    screen->Find("Cover")->SetActive(true);
    // Both sides have a Go, but the cover now lies over the left one, so the bare name must find
    // the right one.
    rig.Tap("Go");
    EXPECT_THAT(clicks, testing::ElementsAre("Left", "Right"));

    screen->Find("Right")->SetActive(false);
    // The error names what is in the way, or says that the button is hidden, so that a failing
    // test explains itself.
    EXPECT_THAT([&] { rig.Tap("Left/Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cover")));
    EXPECT_THAT([&] { rig.Tap("Right/Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("not shown")));
    EXPECT_FALSE(rig.CanReach("Away"));
}

TEST_F(RigTest, FingersPressApartAlsoAfterAResize) {
    Window::SetSize({800, 600});
    Finger held = rig.Press("Left/Go");
    rig.Tap("Right/Go");
    held.Lift();
    // A click comes with the lift, not the press: the left button was pressed first but let go
    // last.
    EXPECT_THAT(clicks, testing::ElementsAre("Right", "Left"));
    EXPECT_EQ(rig.Shoot("engine/resized").Width(), 800);
}

TEST(Rigs, AFingerLeftDownEndsWithItsTest) {
    {
        Rig earlier;
        Templates::Parse(Screen, "screen.xml")->Instantiate();
        // Never lifted by hand; it goes out of scope before its rig does.
        [[maybe_unused]] const Finger held = earlier.Press("Left/Go");
    }
    Rig rig;
    const Ref<Node> screen = Templates::Parse(Screen, "screen.xml")->Instantiate();
    int clicks = 0;
    screen->Find("Left")->Find<Button>("Go")->Clicked.Join(screen, [&] { ++clicks; });
    rig.Tap("Left/Go");
    // A press left over from the earlier rig could swallow this click or add another.
    EXPECT_EQ(clicks, 1);
}

TEST(Rigs, ALaterRigStartsTheClockAfresh) {
    {
        Rig earlier;
        earlier.RunFor(1);
        // As after a long battle: a countdown set against these seconds would round another way.
        Clock::Advance(3000);
    }
    Rig rig;
    EXPECT_EQ(Clock::Monotonic(), 0);
    EXPECT_EQ(Clock::UnixMilliseconds(), RigSettings{}.UnixMilliseconds);
    rig.RunFor(1);
    EXPECT_DOUBLE_EQ(Clock::Monotonic(), 1);
}

TEST_F(RigTest, ScrollsToWhatIsOutOfSight) {
    EXPECT_EQ(rig.TextOf("Far"), "Ahoy");
    // Far lies below a box 2000 high in a view of 400, so its text can be read but no finger
    // reaches it until it is scrolled to.
    EXPECT_FALSE(rig.CanReach("Far"));
    EXPECT_TRUE(rig.CanReach(rig.ScrollTo("Far")));
}
