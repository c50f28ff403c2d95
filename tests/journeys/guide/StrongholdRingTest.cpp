#include "battle/camera/CameraCenter.h"
#include "battle/modes/Stronghold.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "tests/journeys/guide/GuideRig.h"

#include <optional>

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

/// Which way the bow points in the picture, from the hull's middle.
Vec2 BowInPicture() {
    const Camera& camera = *Camera::Main();
    const ShipControl& own = GuideRig::Own();
    const Vec3 ship = own.Position();
    return Vec2(camera.WorldToScreen(ship + own.GetNode()->Forward() * 10.0f)) - Vec2(camera.WorldToScreen(ship));
}

/// Degrees anticlockwise in the picture.
float PictureAngle(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

/// A newcomer who glances at the screen every two or three seconds. He sees which way the bow points in the picture
/// and which way the green line leads from it, or where the ring lies, turns the bow by the helm's keys for as long
/// as the turn looks to need, and looks away again.
class CoarsePlayer {
public:
    CoarsePlayer(GuideRig& rig, std::uint64_t seed) : rig(rig), chance(seed) {}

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
        const Vec3 way = glm::normalize(Flat(Ring().GetNode()->Position()) - Flat(ship));
        const float turn = PictureAngle(BowInPicture(), Vec2(camera.WorldToScreen(ship + way * 10.0f)) - hull);
        // A to go left in the picture and D to go right, as with a car seen from behind, which is wrong once the bow
        // comes towards him.
        return std::abs(turn) * (SeenRing().x < hull.x ? 1 : -1);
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
        if (!own.Moving() && FromRing(own) > Ring().R) {
            rig.PressKey("S");
        }
        const float turn = SeenTurn();
        if (std::abs(turn) < 15) {
            return;
        }
        // He takes the helm to turn about 40 degrees a second, as it does while the key is down, and forgets that it
        // runs on after the key comes up.
        const float hold = std::clamp(std::abs(turn) / 40 * chance.Range(0.7f, 1.3f), 0.2f, 2.5f);
        const std::string key = turn > 0 ? "A" : "D";
        rig.HoldKey(key);
        rig.RunFor(hold);
        rig.ReleaseKey(key);
    }

    GuideRig& rig;
    RandomGenerator chance;
};

struct StartPose {
    /// Of the ship from the ring's middle, clockwise from the map's forward; without a distance the ship stays where
    /// the chief's fight left it.
    float Bearing;
    float Distance;
    /// The ring as seen from the bow, clockwise.
    float RingOffBow;
    /// The view as seen from the bow, clockwise.
    float ViewOffBow;
};

/// Side-on to the ring, as the testers started, or facing away from it, with the view ahead, to either side or
/// looking back at the bow.
constexpr std::array<StartPose, 8> Poses{{{0, 0, 0, 0},
                                          {0, 150, 90, 0},
                                          {90, 150, -90, 90},
                                          {180, 150, 90, -90},
                                          {135, 220, -90, 0},
                                          {225, 220, 90, 0},
                                          {0, 220, 180, 180},
                                          {90, 150, 180, 0}}};

/// A minute, as long as a newcomer goes on trying before he looks for the skip button.
constexpr float Patience = 60;

/// Gives the seconds that he took to take the stronghold, or none if he did not.
std::optional<float> TakeTheRingFrom(const StartPose& pose, int number) {
    GuideRig rig;
    SinkTheChiefByKeys(rig);
    EXPECT_EQ(rig.Now(), WaitProgress);
    rig.RunFor(0.6f);
    for (const char* key : {"S", "A", "D"}) {
        EXPECT_NE(rig.Hints().find(key), std::string::npos) << "the hint names the keys he plays by";
    }
    if (pose.Distance > 0) {
        const Vec3 middle = Flat(Ring().GetNode()->Position());
        const Vec3 place = middle + FromYaw(pose.Bearing) * Vec3(0, 0, pose.Distance);
        const float heading = YawOf(middle - place) - pose.RingOffBow;
        GuideRig::Own().InitPos(place, FromYaw(heading));
        CameraCenter::Ins->GetNode()->SetLocalRotation(FromYaw(heading + pose.ViewOffBow));
    }
    rig.Look(fmt::format("ring/start_{}", number));
    const float start = Time::Now();
    CoarsePlayer player(rig, number + 1);
    player.Play(Patience);
    const std::optional<float> took = rig.Now() == WaitProgress ? std::nullopt : std::optional(Time::Now() - start);
    // The captain who speaks comes in only after his words.
    rig.RunFor(0.4f);
    rig.Shoot(fmt::format("ring/end_{}", number));
    return took;
}

} // namespace

/// The helm's arrows curve anticlockwise over A and clockwise over D, and the fixed view must not turn that round.
TEST(FirstBattle, TheHelmTurnsTheBowInThePictureAsItsArrowsCurveWhereverTheBowPoints) {
    GuideRig rig;
    SinkTheChiefByKeys(rig);
    ASSERT_EQ(rig.Now(), WaitProgress);
    ShipControl& own = GuideRig::Own();
    const Vec3 place = Flat(Ring().GetNode()->Position()) + Vec3(0, 0, 250);
    for (const float viewOffBow : {0, 90, 180, 270}) {
        for (const auto& [key, sense] : {std::pair{"A", 1}, {"D", -1}}) {
            own.InitPos(place, FromYaw(180));
            CameraCenter::Ins->GetNode()->SetLocalRotation(FromYaw(180 + viewOffBow));
            rig.Step();
            const Vec2 before = BowInPicture();
            rig.HoldKey(key);
            rig.RunFor(0.5f);
            rig.ReleaseKey(key);
            EXPECT_GT(PictureAngle(before, BowInPicture()) * sense, 10)
                << key << " with the view " << viewOffBow << " degrees off the bow";
        }
    }
}

TEST(FirstBattle, ANewcomerWhoGlancesAtTheScreenAndMistakesTheHelmWhenTheBowComesTowardsHimStillTakesTheRing) {
    int taken = 0;
    for (size_t number = 0; number < Poses.size(); ++number) {
        const std::optional<float> seconds = TakeTheRingFrom(Poses.at(number), static_cast<int>(number));
        taken += seconds.has_value();
        fmt::print("start {}: {}\n", number, seconds ? fmt::format("taken in {:.0f} s", *seconds) : "not taken");
    }
    EXPECT_GE(taken, static_cast<int>(Poses.size()) - 2);
}
