/*
 * Writes a clip of ten pictures, reads it back at chosen times and tells the pictures apart by
 * their red channel. Broken and missing files must throw.
 */
#include "engine/core/files/Files.h"
#include "engine/os/video/VideoReader.h"
#include "engine/os/video/VideoWriter.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(Video, AClipShowsEachPictureAtItsTime) {
    const TemporaryFolder folder;
    VideoWriter writer(folder / "fade.mp4", 50, 30, 10);
    for (int frame = 0; frame < 10; ++frame) {
        // At ten pictures a second, the red value equals the time at which the picture starts.
        writer.Add(Bitmap(50, 30, {static_cast<float>(frame) / 10, 0.5f, 0, 1}));
    }
    writer.Finish();

    VideoReader reader(folder / "fade.mp4");
    EXPECT_FALSE(reader.AdvanceTo(0.05));
    EXPECT_NEAR(reader.Picture().At(49, 29).r, 0, 0.04);
    EXPECT_TRUE(reader.AdvanceTo(0.55));
    // The tolerance leaves room for lossy coding but is under half the step of 0.1 between
    // neighbouring pictures.
    EXPECT_NEAR(reader.Picture().At(49, 29).r, 0.5, 0.04);
    reader.AdvanceTo(0.95);
    EXPECT_FALSE(reader.HasEnded());
    reader.AdvanceTo(1.05);
    EXPECT_TRUE(reader.HasEnded());
    // The last picture stays readable after the end at 1.0.
    EXPECT_NEAR(reader.Picture().At(0, 0).r, 0.9, 0.04);
}

TEST(Video, AMissingOrBrokenClipThrows) {
    const TemporaryFolder folder;
    Files::Write(folder / "broken.mp4", "no clip");
    EXPECT_THROW(VideoReader(folder / "broken.mp4"), std::runtime_error);
    EXPECT_THROW(VideoReader(folder / "missing.mp4"), std::runtime_error);
}
