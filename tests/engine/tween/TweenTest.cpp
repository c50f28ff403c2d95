/*
 * Checks tweens and clips by running frames and reading a node's position. Pass moves time on in
 * equal steps, and SlideTo builds a linear slide of one second, so each expected position is a
 * simple fraction of the way. Callbacks append words to a string, which shows both their number
 * and their order.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/tween/ClipPlayer.h"

#include <gtest/gtest.h>

class Bell : public Component {
public:
    void Ring(const std::string& note) { Heard += note; }

    std::string Heard;
    float Volume = 0;

private:
    REFLECT(Bell, Component, Fields(Volume), Actions(Ring));
};

REGISTER(Bell);

namespace {

class Animation : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the scenes are cleared while owner and
    // heard, which the callbacks use, still exist.
    ~Animation() override { Scenes::Clear(); }

    static void Pass(float seconds) {
        // An eighth of a second is exact in binary, so the frames add up without rounding: 1.5
        // seconds are 12 frames.
        constexpr float FrameLength = 0.125f;
        for (int i = 0; i < RoundToInt(seconds / FrameLength); ++i) {
            Frame::Run(FrameLength);
        }
    }

    float X() const { return node->LocalPosition().x; }
    Tween SlideTo(float x) const { return Tween::MoveLocalX(node, x, 1).SetEase(Ease::Linear); }

    Ref<Node> node = Node::Create();
    Object owner;
    std::string heard;
};

// One round goes from 0 to 10 and then from 10 to 30, a second each. After 1.5 seconds x is
// halfway through the second step, at 20; after 2.5 it is halfway through the first step of the
// second round, at 5; after 4.5 it rests at 30. The inactive node does not hold the tween up.
TEST_F(Animation, ASequenceStartsEachStepFromWhereTheLastEndedAndRepeats) {
    node->SetActive(false);
    Tween::Sequence(node)
        .Then(SlideTo(10))
        .Call(&owner, [&] { heard += "turn "; })
        .Then(SlideTo(30))
        .SetLoops(2)
        .OnComplete(&owner, [&] { heard += "done "; })
        .OnKill(&owner, [&] { heard += "gone"; });
    Pass(1.5f);
    EXPECT_FLOAT_EQ(X(), 20);
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 5);
    Pass(2);
    EXPECT_FLOAT_EQ(X(), 30);
    EXPECT_EQ(heard, "turn turn done gone");
}

// The delay counts once, so 2.25 seconds leave 1.25 of sliding, a quarter into the second round.
// Restart gives 2, PingPong 8 - 2 = 6, and Accumulate 8 + 2 = 10.
TEST_F(Animation, LoopsGoBackOrAddUp) {
    const std::pair<LoopKind, float> cases[] = {
        {LoopKind::Restart, 2}, {LoopKind::PingPong, 6}, {LoopKind::Accumulate, 10}};
    for (const auto& [kind, expected] : cases) {
        node->SetLocalPosition(Vec3(0));
        SlideTo(8).SetDelay(1).SetLoops(Tween::Endless, kind);
        Pass(2.25f);
        EXPECT_FLOAT_EQ(X(), expected);
        // The loop is endless and would go on moving the shared node during the next case.
        Tween::KillOf(node);
    }
}

TEST_F(Animation, ATweenDiesWithItsTargetWithoutCompleting) {
    const Tween tween = SlideTo(10).OnComplete(&owner, [&] { heard += "done"; });
    node->Destroy();
    Pass(2);
    EXPECT_FALSE(tween);
    EXPECT_EQ(heard, "");
}

// The offset is added to the node's own place: halfway through Swing, x is 100 + 4. Once Swing has
// ended and Idle has taken over, the offset is gone and x is 100 again. The events at both ends of
// Swing ring once each, which gives "ab".
TEST_F(Animation, ClipsDriveFieldsCallActionsAndHandOver) {
    node = Templates::Parse(R"xml(
        <Node position="100 0 0">
          <Bell/>
          <ClipPlayer autoPlay="Idle">
            <Field.Clips>
              <Clip name="Idle" length="1" loop="true"/>
              <Clip name="Swing" trigger="Hit" next="Idle">
                <Track field="offset" ease="linear" keys="0: 0 0 0; 1: 8 0 0"/>
                <Track field="Bell.Volume" ease="linear" keys="0: 0; 1: 1"/>
                <Event time="0" call="Ring(a)"/>
                <Event time="1" call="Ring(b)"/>
              </Clip>
            </Field.Clips>
          </ClipPlayer>
        </Node>)xml",
                            "bell")
               ->Instantiate();
    node->Get<ClipPlayer>()->Trigger("Hit");
    Pass(0.5f);
    EXPECT_FLOAT_EQ(X(), 104);
    EXPECT_FLOAT_EQ(node->Get<Bell>()->Volume, 0.5f);
    Pass(2);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(node->Get<Bell>()->Heard, "ab");
    EXPECT_TRUE(node->Get<ClipPlayer>()->IsPlaying("Idle"));
}

} // namespace
