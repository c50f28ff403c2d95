#include "battle/effects/ShipDirectLine.h"
#include "engine/core/files/Files.h"
#include "engine/os/Bitmap.h"
#include "engine/os/ImageFormats.h"
#include "engine/render/effects/LineRenderer.h"
#include "tests/journeys/hud/HudRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int Sloop = 1;
constexpr int ShipOfTheLine = 10;

/// The ship's headings against the view, clockwise from straight away from the camera.
constexpr std::array<float, 8> Headings = {0, 45, 90, 135, 180, 225, 270, 315};
/// Long enough for the wake to reach its full length.
constexpr float Settling = 2.5f;

/// Pictures side by side, in rows of `columns`.
Bitmap Grid(const std::vector<Bitmap>& pictures, int columns) {
    const int width = pictures.front().Width();
    const int height = pictures.front().Height();
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Bitmap grid(width * columns, height * rows, Color::Black);
    for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
        const int left = index % columns * width;
        const int top = index / columns * height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                grid.Set(left + x, top + y, pictures[index].At(x, y));
            }
        }
    }
    return grid;
}

struct Sailing {
    int ShipId;
    /// Above 0 the helm is hard over to the right, below 0 to the left.
    int Helm;
    const char* Name;
};

class OwnHeading : public testing::TestWithParam<Sailing> {};

/// The own ship under way at eight headings against the fixed view, in one picture.
TEST_P(OwnHeading, ShowsWhereTheBowPointsFromEverySide) {
    const Sailing sailing = GetParam();
    HudRig rig({.Size = {800, 450}});
    rig.Fight(sailing.ShipId);
    ShipControl& own = rig.Own();
    const float turnRate = sailing.Helm == 0 ? 0 : sailing.Helm * own.Rd->rotate_speed();
    std::vector<Bitmap> pictures;
    for (const float heading : Headings) {
        // Started as far back as it turns while the wake grows, it shows the heading when the picture is taken.
        own.InitPos({0, 0, -120}, FromYaw(heading - turnRate * Settling));
        own.SetMoving(true);
        own.RotateSpeed = turnRate;
        ShipDirectLine::Ins->Direct = sailing.Helm;
        rig.RunFor(Settling);
        const float seen =
            SignedAngle(HudRig::View().Rotation() * Axis::Forward, own.GetNode()->Rotation() * Axis::Forward, Axis::Up);
        EXPECT_NEAR(std::remainder(seen - heading, 360.0f), 0, 10) << heading;
        pictures.push_back(
            rig.Shoot("battle/heading/" + std::string(sailing.Name) + "_" + std::to_string(static_cast<int>(heading))));
    }
    const auto file = Files::ProgramFolder() / "../../shots/battle/heading" / (std::string(sailing.Name) + ".png");
    EXPECT_TRUE(SavePng(Grid(pictures, 4), file.lexically_normal()));
}

INSTANTIATE_TEST_SUITE_P(Ships, OwnHeading,
                         testing::Values(Sailing{Sloop, 0, "sloop_straight"}, Sailing{Sloop, 1, "sloop_right"},
                                         Sailing{Sloop, -1, "sloop_left"},
                                         Sailing{ShipOfTheLine, 0, "ship_of_the_line_straight"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
