#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/journeys/hud/HudRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int Sloop = 1;
constexpr int ShipOfTheLine = 10;

/// The stronghold's map: its buoys stand 600 from the middle on every side.
constexpr float EdgeDistance = 600;

/// Of the screen, in cells along each side, for telling how much of it the own ship covers.
constexpr int GridColumns = 64;
constexpr int GridRows = 36;

/// Seen from behind, at the end of its rail, the own ship covers about a sixth of the screen; drawn in as far as it
/// goes, about two fifths. More, and the sails hide the battle.
constexpr float SaneShare = 0.45f;

Vec3 CameraPosition() {
    return CameraCenter::Ins->cam->GetNode()->Position();
}

float FromMasthead() {
    return Distance(CameraPosition(), HudRig::Own().GetNode()->Find("ShipTopPoint")->Position());
}

/// The corners of a box, each axis's least or most as the bits 1, 2 and 4 say.
std::array<Vec3, 8> Corners(const MeshExtent& extent) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = {(corner & 1) ? extent.Max.x : extent.Min.x, (corner & 2) ? extent.Max.y : extent.Min.y,
                           (corner & 4) ? extent.Max.z : extent.Min.z};
    }
    return corners;
}

bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [&](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b);
    const float bc = side(b, c);
    const float ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// Whether the cell's middle lies on the box's outline on the screen, which is that of its six faces.
bool BoxCovers(const std::array<Vec2, 8>& onScreen, Vec2 point) {
    static constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : Faces) {
        const Vec2 a = onScreen[face[0]];
        if (InTriangle(point, a, onScreen[face[1]], onScreen[face[2]]) ||
            InTriangle(point, a, onScreen[face[2]], onScreen[face[3]])) {
            return true;
        }
    }
    return false;
}

/// The share of the screen that the boxes round the own ship's meshes cover. One that reaches behind the camera's near
/// plane covers all of it.
float ShareOfScreenOwnShipCovers() {
    const Camera& camera = *CameraCenter::Ins->cam;
    const Vec2 cell = Vec2(camera.PixelSize()) / Vec2(GridColumns, GridRows);
    std::vector<bool> covered(GridColumns * GridRows, false);
    for (const Ref<MeshRenderer>& mesh : HudRig::Own().GetNode()->GetAllBelow<MeshRenderer>()) {
        if (!mesh->GetNode()->ActiveInScene() || !mesh->Model) {
            continue;
        }
        std::array<Vec2, 8> onScreen;
        const std::array<Vec3, 8> corners = Corners(mesh->Model->Extent());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = camera.WorldToScreen(mesh->GetNode()->ToWorld(corners[corner]));
            if (point.z < camera.Near) {
                return 1;
            }
            onScreen[corner] = point;
        }
        for (int index = 0; index < GridColumns * GridRows; ++index) {
            const Vec2 middle = (Vec2(index % GridColumns, index / GridColumns) + 0.5f) * cell;
            covered[index] = covered[index] || BoxCovers(onScreen, middle);
        }
    }
    return static_cast<float>(std::count(covered.begin(), covered.end(), true)) / covered.size();
}

/// Whether the camera stands so near to any of the own ship's meshes that its near plane cuts into it.
bool SeesIntoOwnShip() {
    const Camera& camera = *CameraCenter::Ins->cam;
    const Vec3 eye = CameraPosition();
    for (const Ref<MeshRenderer>& mesh : HudRig::Own().GetNode()->GetAllBelow<MeshRenderer>()) {
        if (!mesh->GetNode()->ActiveInScene() || !mesh->Model) {
            continue;
        }
        Vec3 least(std::numeric_limits<float>::max());
        Vec3 most(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : Corners(mesh->Model->Extent())) {
            const Vec3 world = mesh->GetNode()->ToWorld(corner);
            least = glm::min(least, world);
            most = glm::max(most, world);
        }
        if (glm::all(glm::greaterThan(eye, least - camera.Near)) && glm::all(glm::lessThan(eye, most + camera.Near))) {
            return true;
        }
    }
    return false;
}

/// Puts the own ship on that course, with the view looking along `view`, and lets the camera settle.
void SettleAt(HudRig& rig, Vec3 place, float course, float view) {
    rig.Own().InitPos(place, FromYaw(course));
    HudRig::View().SetRotation(FromYaw(view));
    rig.RunFor(1.5f);
}

/// Where the own ship lies beside the shore of the land round `middle`, at that bearing from it.
Vec3 BesideShore(Vec3 middle, float bearing) {
    const Vec3 out = FromYaw(bearing) * Axis::Forward;
    const auto shore = Physics::Raycast(middle + out * 250.0f, -out, 250, SeaLayer::Obstacle);
    EXPECT_TRUE(shore) << "no land round " << middle.x << ", " << middle.z;
    return Flat(shore ? shore->Point : middle) + out * (HudRig::Own().Size.x / 2 + 4);
}

/// Checks the view at eight courses, from sailing away from the camera round to sailing straight at it.
void ExpectSaneViewAtEveryCourse(HudRig& rig, Vec3 place, float view, const std::string& where) {
    for (float course = 0; course < 360; course += 45) {
        SettleAt(rig, place, view + course, view);
        const std::string at = where + ", sailing at " + std::to_string(static_cast<int>(course)) + " from the view";
        EXPECT_LE(ShareOfScreenOwnShipCovers(), SaneShare)
            << at << ", the camera " << FromMasthead() << " from the masthead";
        EXPECT_FALSE(SeesIntoOwnShip()) << at;
    }
}

struct Shore {
    const char* Land;
    Vec3 Middle;
};

class CameraByLand : public testing::TestWithParam<Shore> {};

TEST_P(CameraByLand, KeepsTheOwnShipASaneShareOfTheScreenWithTheLandBehindIt) {
    const Shore shore = GetParam();
    HudRig rig;
    rig.Fight(Sloop);
    for (float bearing = 0; bearing < 360; bearing += 90) {
        const Vec3 place = BesideShore(shore.Middle, bearing);
        if (std::max(std::abs(place.x), std::abs(place.z)) < EdgeDistance - 40) {
            ExpectSaneViewAtEveryCourse(rig, place, bearing,
                                        std::string(shore.Land) + " at " + std::to_string(static_cast<int>(bearing)));
        }
    }
}

// Every land of the stronghold's map, which has each kind of the first battles' land but the pagoda and the skull.
INSTANTIATE_TEST_SUITE_P(Lands, CameraByLand,
                         testing::Values(Shore{"Fort", {-235, 0, 40}}, Shore{"Lighthouse", {235, 0, -40}},
                                         Shore{"Palms", {125, 0, -205}}, Shore{"Cay", {-105, 0, -175}},
                                         Shore{"Rocks", {-300, 0, -190}}, Shore{"Wreck", {300, 0, 190}},
                                         Shore{"Cliffs", {400, 0, -330}}, Shore{"Village", {-400, 0, 330}},
                                         Shore{"Peaks", {-440, 0, -410}}, Shore{"Volcano", {440, 0, 410}}),
                         [](const testing::TestParamInfo<Shore>& info) { return std::string(info.param.Land); });

TEST(CameraByBuoys, NeverDrawsIn) {
    HudRig rig;
    rig.Fight(Sloop);
    const float farAway = FromMasthead();
    for (float outward = 0; outward < 360; outward += 90) {
        const Vec3 place = FromYaw(outward) * Axis::Forward * (EdgeDistance - 30);
        for (float course = 0; course < 360; course += 45) {
            SettleAt(rig, place, outward + course, outward + 180);
            EXPECT_NEAR(FromMasthead(), farAway, 0.5f) << "by the buoys at " << outward << ", sailing at " << course;
        }
    }
}

struct LandBehind {
    int ShipId;
    Vec3 Middle;
    /// Of the ship from the land's middle; the view looks away from the land.
    float Bearing;
    /// Of the ship's course against the view.
    float Course;
    bool DrawsIn;
};

class CameraBeforeLand : public testing::TestWithParam<LandBehind> {};

TEST_P(CameraBeforeLand, DrawsInOnlyForLandThatTrulyStandsInTheWay) {
    const LandBehind land = GetParam();
    HudRig rig;
    rig.Fight(land.ShipId);
    const float farAway = FromMasthead();
    const Vec3 place = BesideShore(land.Middle, land.Bearing);
    SettleAt(rig, place, land.Bearing + land.Course, land.Bearing);
    if (land.DrawsIn) {
        EXPECT_LT(FromMasthead(), farAway * 0.75f) << "the land stands where the camera would";
    } else {
        EXPECT_NEAR(FromMasthead(), farAway, 0.5f) << "the land lies below the camera";
    }
    EXPECT_FALSE(SeesIntoOwnShip()) << "the camera stands at " << CameraPosition().x << ", " << CameraPosition().y
                                    << ", " << CameraPosition().z;

    SettleAt(rig, place + FromYaw(land.Bearing) * Axis::Forward * 100.0f, land.Bearing + land.Course, land.Bearing);
    EXPECT_NEAR(FromMasthead(), farAway, 0.5f) << "with the land left behind, it lets out again";
}

const Vec3 Palms(125, 0, -205);
const Vec3 Rocks(-300, 0, -190);
const Vec3 Cliffs(400, 0, -330);

// At 135 from the palms' middle a palm hides the ship from every place on the rail, so drawing in would only bring the
// camera under its leaves. Above the rocks' pillars and the cliffs' top the camera has no room.
INSTANTIATE_TEST_SUITE_P(
    Ships, CameraBeforeLand,
    testing::Values(LandBehind{Sloop, Palms, 0, 180, false}, LandBehind{Sloop, Palms, 135, 90, false},
                    LandBehind{ShipOfTheLine, Palms, 270, 0, false}, LandBehind{Sloop, Rocks, 0, 180, true},
                    LandBehind{ShipOfTheLine, Rocks, 180, 45, true}, LandBehind{Sloop, Cliffs, 0, 90, true}));

} // namespace
