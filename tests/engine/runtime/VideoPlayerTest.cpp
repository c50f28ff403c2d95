/*
 * Records a short clip, plays it on a canvas and compares the picture and the events with the time
 * the rig has run. Red comes first and blue second, so the colour tells how far the clip has got.
 */
#include "engine/runtime/VideoPlayer.h"

#include "engine/os/video/VideoWriter.h"
#include "engine/scene/Templates.h"
#include "tests/rig/Rig.h"

#include <gmock/gmock.h>

using enum VideoEvent;

namespace {

class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        // Joined before any clip is opened, so that events sent on opening would be noted too.
        player->Events.Join(player, [this](VideoEvent event) { events.push_back(event); });
    }

    /// Half a second of red, and half a second of blue.
    static void Record(const std::filesystem::path& file) {
        // Ten pictures a second and ten in all make one second; the colour changes at picture 5.
        VideoWriter clip(file, 64, 36, 10);
        for (int frame = 0; frame < 10; ++frame) {
            clip.Add(Bitmap(64, 36, frame < 5 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}));
        }
        clip.Finish();
    }

    Color Shown() { return rig.Shoot("engine/video").At(640, 360); }

    Rig rig;
    Ref<VideoPlayer> player = Templates::Parse(R"(<Canvas><VideoPlayer size="640 360"/></Canvas>)", "video.xml")
                                  ->Instantiate()
                                  ->GetBelow<VideoPlayer>();
    std::vector<VideoEvent> events;
};

} // namespace

TEST_F(VideoPlayerTest, WaitsAtTheFirstPictureAndThenPlaysToItsEnd) {
    const TemporaryFolder folder;
    Record(folder / "clip.mp4");
    player->Open(folder / "clip.mp4");
    // Twice the clip's length, yet still red: opening alone does not start it.
    rig.RunFor(2);
    EXPECT_GT(Shown().r, 0.9f);

    player->Play();
    // At 0.8 the blue half shows; 0.4 more makes 1.2, past the end at 1.0.
    rig.RunFor(0.8f);
    EXPECT_GT(Shown().b, 0.9f);
    EXPECT_THAT(events, testing::ElementsAre(Started));

    rig.RunFor(0.4f);
    EXPECT_THAT(events, testing::ElementsAre(Started, Finished));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, AMissingClipFinishesAtOnce) {
    player->Open("missing.mp4");
    player->Play();
    rig.Step(2);
    // Started still comes before Finished, so whoever waits for the end is not left waiting.
    EXPECT_THAT(events, testing::ElementsAre(Started, Finished));
}
