#include "battle/effects/ShipDirectLine.h"
#include "engine/core/files/Files.h"
#include "engine/os/Bitmap.h"
#include "engine/os/ImageFormats.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/LineRenderer.h"
#include "tests/journeys/hud/HudRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int Sloop = 1;
constexpr int ShipOfTheLine = 10;

/// The ship's headings against the view, clockwise from straight away from the camera.
constexpr std::array<float, 8> Headings = {0, 45, 90, 135, 180, 225, 270, 315};
/// Long enough for the wake to reach its full length.
constexpr float Settling = 4;
/// Where each picture is taken: in open water, and beyond a sail's reach of the points where the battle's items
/// float (140 from the middle), so that no item that the battle happens to draw speeds the ship up, and its turn.
const Vec3 PictureSpot(0, 0, -320);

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
    bool UnderWay;
    /// Above 0 the helm is hard over to the right, below 0 to the left.
    int Helm;
    const char* Name;
};

class OwnHeading : public testing::TestWithParam<Sailing> {};

/// The own ship at eight headings against the fixed view, in one picture: bow away from the camera top left, then
/// clockwise, bow towards the camera bottom left.
TEST_P(OwnHeading, ShowsWhereTheBowPointsFromEverySide) {
    const Sailing sailing = GetParam();
    HudRig rig({.Size = {800, 450}});
    rig.Fight(sailing.ShipId);
    ShipControl& own = rig.Own();
    const float turnRate = sailing.Helm == 0 ? 0 : sailing.Helm * own.Rd->rotate_speed();
    std::vector<Bitmap> pictures;
    for (const float heading : Headings) {
        // Sailed once to learn how far it goes, and then from as far back, so that every picture is taken in the
        // same open water and shows the heading asked for, with the wake at its full length.
        const Vec3 end = PictureSpot;
        const Quat start = FromYaw(heading - turnRate * Settling);
        Vec3 from = end;
        for (int run = 0; run < 2; ++run) {
            own.InitPos(from, start);
            own.SetMoving(sailing.UnderWay);
            own.RotateSpeed = turnRate;
            ShipDirectLine::Ins->Direct = sailing.Helm;
            rig.RunFor(Settling);
            from = end - (own.Position() - from);
            EXPECT_EQ(own.GetItemCd(BattleItem::Speed), 0) << heading << ": an item sped the ship and its turn up";
        }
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
                         testing::Values(Sailing{Sloop, true, 0, "sloop_straight"},
                                         Sailing{Sloop, true, 1, "sloop_right"}, Sailing{Sloop, true, -1, "sloop_left"},
                                         Sailing{Sloop, false, 0, "sloop_anchored"},
                                         Sailing{ShipOfTheLine, true, 0, "ship_of_the_line_straight"}),
                         [](const auto& info) { return std::string(info.param.Name); });

LineRenderer& CourseLine() {
    return *ShipDirectLine::Ins->GetNode()->GetAllBelow<LineRenderer>().front();
}

/// Across the middle row of the texture, and across a row halfway to its edge: where its arrow lies along the line,
/// as the mean u of its opaque pixels.
float ArrowAt(const Bitmap& texture, int row) {
    float sum = 0;
    int count = 0;
    for (int x = 0; x < texture.Width(); ++x) {
        if (texture.At(x, row).a > 0.8f) {
            sum += static_cast<float>(x) / static_cast<float>(texture.Width());
            ++count;
        }
    }
    EXPECT_GT(count, 0) << "row " << row;
    return SafeDivide(sum, static_cast<float>(count));
}

TEST(CourseLine, StartsAtTheBowAndItsArrowsPointAndRunAhead) {
    HudRig rig;
    rig.Fight(ShipOfTheLine);
    ShipControl& own = rig.Own();
    LineRenderer& line = CourseLine();
    EXPECT_FALSE(line.GetNode()->ActiveInScene()) << "at anchor";

    own.SetMoving(true);
    rig.Step(2);
    ASSERT_TRUE(line.GetNode()->ActiveInScene());
    const Vec3 ahead = own.GetNode()->Forward();
    const float stem = glm::dot(own.Nodes.HornsPoint->Position() - own.Position(), ahead);
    const float start = glm::dot(line.GetNode()->ToWorld(line.Points.front()) - own.Position(), ahead);
    EXPECT_GT(start, stem) << "it begins clear of the hull";
    EXPECT_LT(start, stem + 3);
    EXPECT_GT(glm::dot(line.GetNode()->ToWorld(line.Points.back()) - own.Position(), ahead), start + 50);

    // u grows from the bow along the line, so an arrow points ahead when its tip lies at a larger u than its arms.
    const Shared<Material> material = line.OwnMaterial();
    const Bitmap texture = material->GetTexture("_MainTex")->Read();
    const int middle = texture.Height() / 2;
    EXPECT_GT(ArrowAt(texture, middle), ArrowAt(texture, middle / 2) + 0.1f) << "the arrows point ahead";

    // The picture slides by minus the offset, so a shrinking offset carries the arrows away from the ship.
    const float before = material->GetVector("_MainTexOffset").x;
    rig.RunFor(0.25f);
    const float after = material->GetVector("_MainTexOffset").x;
    EXPECT_NEAR(Wrap(before - after, 1), 0.25f, 0.05f) << "the arrows run ahead, one texture length a second";

    own.SetMoving(false);
    rig.Step(1);
    EXPECT_FALSE(line.GetNode()->ActiveInScene()) << "anchored again";
}

} // namespace
