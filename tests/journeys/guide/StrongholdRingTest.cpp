#include "battle/camera/CameraCenter.h"
#include "battle/modes/Stronghold.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "tests/journeys/guide/GuideRig.h"

#include <cstdlib>
#include <fstream>

using namespace GuideStep;

namespace {

/// Plays the first battle by the keys its hints name, up to the stronghold.
void SinkTheChiefByKeys(GuideRig& rig) {
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    rig.ReadOnByKeys(Move);
    rig.PressKey("S");
    rig.PressKey("W");
    rig.Reach(UseAnchor);
    rig.PressKey("S");
    rig.ReadOnByKeys(ToRight);
    rig.HoldUntilNext("Right");
    rig.PressKey("Space");
    rig.Reach(UseTorpedo);
    rig.PressKey("E");
    rig.Reach(GoodKill);
    rig.Reach(FoundLeft);
    rig.ReadOnByKeys(ToLeft);
    rig.HoldUntilNext("Left");
    rig.Reach(UseSkill);
    rig.PressKey("Q");
    rig.Reach(ToKill1Prompt);
    rig.ReadOnByKeys(UseTorpedo2);
    rig.FightUntilNext({"E"});
    rig.ReadOnByKeys(UseSkill2);
    rig.RunFor(0.6f);
    rig.PressKey("Q");
    rig.Reach(ToKill2);
    rig.FightUntilNext({"Space", "E"});
}

const Stronghold& Ring() {
    return *Scenes::FindAll<Stronghold>().at(0);
}

float FromRing(const ShipControl& ship) {
    return Distance(Flat(ship.Position()), Flat(Ring().GetNode()->Position()));
}

/// A newcomer who glances at the screen every two or three seconds. He sees which way the bow points in the picture
/// and which way the green line leads from it, or where the ring lies, turns the bow by the helm's keys for as long
/// as the turn looks to need, and looks away again.
class CoarsePlayer {
public:
    enum class Mind { Right, Mirrors, ScreenSide };

    CoarsePlayer(GuideRig& rig, std::uint64_t seed, bool anchors, Mind mind)
        : rig(rig), chance(seed), anchors(anchors), mind(mind) {}

    void Play(float seconds) {
        const float end = Time::Now() + seconds;
        while (Time::Now() < end && rig.Now() == WaitProgress) {
            const float look = Time::Now();
            Glance();
            const float pause = chance.Range(2.0f, 3.0f);
            while (Time::Now() < look + pause && rig.Now() == WaitProgress) {
                rig.Step();
            }
        }
    }

private:
    /// Degrees by which the bow must swing in the picture, anticlockwise above 0.
    float SeenTurn() const {
        const Camera& camera = *Camera::Main();
        const ShipControl& own = GuideRig::Own();
        const Vec3 ship = own.Position();
        const Vec2 hull(camera.WorldToScreen(ship));
        const Vec2 bow = Vec2(camera.WorldToScreen(ship + own.GetNode()->Forward() * 10.0f)) - hull;
        const Vec3 way = glm::normalize(Flat(Ring().GetNode()->Position()) - Flat(ship));
        const Vec2 line = Vec2(camera.WorldToScreen(ship + way * 10.0f)) - hull;
        const float turn = glm::degrees(std::atan2(bow.x * line.y - bow.y * line.x, glm::dot(bow, line)));
        if (mind == Mind::Mirrors && bow.y < 0) {
            // A bow that comes towards him has its left on his right, which he forgets.
            return -turn;
        }
        if (mind == Mind::ScreenSide) {
            // A to go left in the picture, D to go right, as with a car seen from behind.
            return std::abs(turn) * (SeenRing().x < hull.x ? 1 : -1);
        }
        return turn;
    }

    /// The ring's middle where it is in the picture, else the pointer at the picture's edge.
    Vec2 SeenRing() const {
        const Camera& camera = *Camera::Main();
        const Vec3 middle = camera.WorldToScreen(Ring().GetNode()->Position());
        const Vec2 screen = camera.PixelSize();
        if (middle.z > 0 && middle.x > 0 && middle.x < screen.x && middle.y > 0 && middle.y < screen.y) {
            return Vec2(middle);
        }
        const std::vector<Ref<Node>> pointers = rig.FindAll("FootholdCue");
        if (!pointers.empty()) {
            return pointers.front()->Get<Rect>()->ScreenCenter();
        }
        return Vec2(middle.z > 0 ? middle.x : screen.x - middle.x, 0);
    }

    void Glance() {
        ShipControl& own = GuideRig::Own();
        const bool isInside = FromRing(own) < Ring().R * 0.8f;
        if (isInside) {
            if (anchors && own.Moving()) {
                rig.PressKey("S");
            }
            if (anchors) {
                return;
            }
        }
        if (!own.Moving() && !isInside) {
            rig.PressKey("S");
        }
        const float turn = SeenTurn();
        if (std::abs(turn) < 15) {
            return;
        }
        static const float rate = std::getenv("RING_RATE") ? std::atof(std::getenv("RING_RATE")) : 60;
        const float hold = std::clamp(std::abs(turn) / rate * chance.Range(0.7f, 1.3f), 0.2f, 2.5f);
        const std::string key = turn > 0 ? "A" : "D";
        rig.HoldKey(key);
        rig.RunFor(hold);
        rig.ReleaseKey(key);
    }

    GuideRig& rig;
    RandomGenerator chance;
    bool anchors;
    Mind mind;
};

struct StartPose {
    /// Of the ship from the ring's middle, clockwise from the map's forward; a negative distance leaves the ship where
    /// the chief's fight left it.
    float Bearing;
    float Distance;
    /// The ring as seen from the bow, clockwise.
    float RingOffBow;
    /// The view as seen from the bow, clockwise.
    float ViewOffBow;
};

constexpr std::array<StartPose, 13> Poses{{{0, -1, 0, 0},
                                           {0, 150, 90, 0},
                                           {90, 150, -90, 90},
                                           {180, 150, 90, -90},
                                           {270, 150, -90, 0},
                                           {45, 220, 90, 90},
                                           {135, 220, -90, 0},
                                           {225, 220, 90, 0},
                                           {315, 220, -90, -90},
                                           {0, 220, 180, 180},
                                           {90, 150, 180, 0},
                                           {180, 220, 180, 90},
                                           {270, 150, 0, 180}}};

class RingApproach : public testing::TestWithParam<int> {};

TEST_P(RingApproach, Measure) {
    const StartPose pose = Poses.at(GetParam());
    GuideRig rig;
    SinkTheChiefByKeys(rig);
    ASSERT_EQ(rig.Now(), WaitProgress);
    ShipControl& own = GuideRig::Own();
    const Vec3 middle = Flat(Ring().GetNode()->Position());
    if (pose.Distance > 0) {
        const Vec3 place = middle + FromYaw(pose.Bearing) * Vec3(0, 0, pose.Distance);
        const float heading = YawOf(middle - place) - pose.RingOffBow;
        own.InitPos(place, FromYaw(heading));
        CameraCenter::Ins->GetNode()->SetLocalRotation(FromYaw(heading + pose.ViewOffBow));
    }
    const float start = Time::Now();
    fmt::print("start pos=({:.0f},{:.0f}) yaw={:.0f} view={:.0f} ring=({:.0f},{:.0f}) R={:.0f}\n", own.Position().x,
               own.Position().z, own.GetNode()->Yaw(), CameraCenter::Ins->GetNode()->Yaw(), middle.x, middle.z,
               Ring().R);
    rig.Look(fmt::format("ring/start_{}", GetParam()));
    const bool anchors = std::getenv("RING_ANCHORS") != nullptr;
    const char* mind = std::getenv("RING_MIND");
    CoarsePlayer player(rig, 1 + GetParam(), anchors, static_cast<CoarsePlayer::Mind>(mind ? std::atoi(mind) : 0));
    player.Play(180);
    const bool done = rig.Now() != WaitProgress;
    std::ofstream("/tmp/ge/ring.txt", std::ios::app)
        << GetParam() << " " << (done ? "in" : "OUT") << " " << Time::Now() - start << "\n";
    rig.Shoot(fmt::format("ring/end_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Poses, RingApproach, testing::Range(0, static_cast<int>(Poses.size())));

} // namespace
