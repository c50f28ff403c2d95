/*
 * Drives the static Audio interface with frames run by hand. Some tests open it on an SDL driver
 * named in the environment and watch the Sound handles; others open a memory output, pull mixed
 * frames out with Audio::Render and measure how loud each side is. Audio and Scenes are shared by
 * all the tests, so the fixture closes and clears them after each one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>

namespace {

class AudioTest : public testing::Test {
protected:
    void TearDown() override {
        Audio::Close();
        Audio::FindListener = nullptr;
        Scenes::Clear();
    }

    static void Pass(float seconds) {
        // Time passes in frames of a tenth of a second: Pass(20) runs 200 frames and Pass(0.1f)
        // runs one.
        for (int frame = 0; frame < RoundToInt(seconds * 10); ++frame) {
            Frame::Run(0.1f);
        }
    }

    /// The loudest left and right samples of the next third of a second.
    static Vec2 Peak() {
        std::vector<Vec2> frames(SoundRate / 3);
        Audio::Render(frames);
        Vec2 peak(0);
        for (const Vec2& frame : frames) {
            // The sides are compared separately, so the result may join the left of one frame with
            // the right of another.
            peak = glm::max(peak, glm::abs(frame));
        }
        return peak;
    }

    static Vec2 PeakOfShotAt(const Vec3& position) {
        Audio::Open(Audio::Output::Memory);
        Audio::Play("ShipFire2", position);
        return Peak();
    }
};

TEST_F(AudioTest, SoundsLastAsLongWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    Audio::Open();
    const Sound shot = Audio::Play("ShipFire2");
    const Sound waves = Audio::Play("Wave");
    Pass(1);
    EXPECT_TRUE(shot);
    Pass(20);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(waves);
    Audio::Stop("Wave");
    EXPECT_FALSE(waves);

    const ExpectedError expected("no sound named 'Kazoo'");
    EXPECT_FALSE(Audio::Play("Kazoo"));
}

TEST_F(AudioTest, ADeviceTakesSoundsWhileTheyAreStillBeingMade) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Open();
    for (const char* id : {"Burn", "ButtonOn", "Win"}) {
        EXPECT_TRUE(Audio::Play(id));
        Pass(0.1f);
    }
    Audio::Close();
    EXPECT_FALSE(Audio::IsPlaying("Burn"));
}

TEST_F(AudioTest, LoopsEndWithTheirNodeOrSceneAndMusicPlaysOn) {
    const Ref<Node> ship = Node::Create("Ship");
    const Sound fire = Audio::Play("Burn", ship);
    const Sound waves = Audio::Play("Wave");
    const Sound first = Audio::PlayMusic("UIBGM");
    Audio::PlayMusic("BattleBGM1");
    // Starting the second piece ends the first at once, with no frame in between.
    EXPECT_FALSE(first);

    ship->SetActive(false);
    Pass(0.1f);
    EXPECT_FALSE(fire);
    EXPECT_TRUE(waves);

    Scenes::Changed.Raise("one", "another");
    EXPECT_FALSE(waves);
    EXPECT_EQ(Audio::CurrentMusic(), "BattleBGM1");
}

TEST_F(AudioTest, AShotFadesWithDistanceAndComesFromItsSide) {
    const Ref<Node> listener = Node::Create("Listener");
    Audio::FindListener = [listener] { return listener; };

    const Vec2 near = PeakOfShotAt({0, 0, 50});
    const Vec2 toTheRight = PeakOfShotAt({300, 0, 0});
    EXPECT_GT(near.x, 0.5f);
    // 300 units to the right, the right side must drop below half of its near value, and the left
    // below half of that again.
    EXPECT_LT(toTheRight.y, near.y / 2);
    EXPECT_LT(toTheRight.x, toTheRight.y / 2);
    EXPECT_EQ(PeakOfShotAt({0, 0, 900}), Vec2(0));
}

TEST_F(AudioTest, ABroadsideDoesNotClipAndAMutedCategoryIsSilent) {
    Audio::Open(Audio::Output::Memory);
    for (int gun = 0; gun < 6; ++gun) {
        Audio::Play("ShipFire3");
        Audio::Play("Explosion");
    }
    const float peak = Peak().x;
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);

    Audio::SetCategoryVolume("Sound3D", 0);
    Pass(0.1f);
    // This third of a second is dropped, so the mute may take that long to reach the output.
    Peak();
    EXPECT_EQ(Peak(), Vec2(0));
    // TearDown sets no volume, so the test puts this one back itself.
    Audio::SetCategoryVolume("Sound3D", 1);
}

TEST_F(AudioTest, SpeechOfTwoStreamsSoundsTogether) {
    Audio::Open(Audio::Output::Memory);
    // 8192 of 32768 is a quarter of full scale, so two streams add up to 0.5. A tenth of a second
    // fits into the first Peak, which leaves silence for the second.
    const std::vector<int16_t> quarter(SpeechRate / 10, 8192);
    Audio::Speak(1, quarter);
    Audio::Speak(2, quarter);
    EXPECT_FLOAT_EQ(Peak().x, 0.5f);
    EXPECT_EQ(Peak(), Vec2(0));
}

} // namespace
