// Records content/videos/skill<captain>.mp4, the clips of the captains' screen. docs/captains.md has the command.

#include "engine/core/files/Content.h"
#include "engine/os/video/VideoWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "tests/rig/battle/SkillOrders.h"

#include <gtest/gtest.h>

namespace {

constexpr glm::ivec2 ClipSize{640, 360};
constexpr int ClipRate = 30;
// At 30 frames a second this is a clip of 4 s, with the skill ordered after 0.5 s and a salvo,
// where there is one, after about 1.3 s.
constexpr int ClipFrames = 120;
constexpr int SkillFrame = 15;
constexpr int SalvoFrame = 40;
constexpr int CaptainCount = 16;

constexpr Vec3 Stage{0, 0, -300};

/// One skill, played out between the own ship and one other.
class SkillClip : public testing::TestWithParam<int> {
protected:
    CaptainSkill Skill() const { return static_cast<CaptainSkill>(GetParam()); }
    bool Is(std::initializer_list<CaptainSkill> skills) const { return std::ranges::count(skills, Skill()) > 0; }
    bool HelpsFriend() const { return Is({CaptainSkill::Heal, CaptainSkill::Blessing}); }
    ShipControl& Other() const { return HelpsFriend() ? rig.Friend() : rig.Enemy(); }

    void SetStage() {
        rig.EnterBattle({.ShipId = 5, .CaptainId = GetParam()});
        // Lifts all ships far out of the picture. The two that play the scene are placed on the
        // water right after, so this has to come first.
        for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
            ship->InitPos(ship->Position() + Vec3(0, 5000, 0), FromYaw(0));
        }
        // For the mines the two ships lie almost bow to bow, so that the other one can sail
        // towards the own; for the rest they head nearly the same way.
        rig.Place(rig.Own(), Stage + Vec3(-32, 0, 0), Skill() == CaptainSkill::Mines ? 90 : 25);
        rig.Place(Other(), Stage + Vec3(38, 0, 6), Skill() == CaptainSkill::Mines ? -95 : 20);
        // Gives the blessing something to lift. The ice lasts 5 s, and the skill comes 2.5 s from
        // here: 2 s of settling and 15 frames.
        if (Skill() == CaptainSkill::Blessing) {
            Other().BeFrozen(5);
        }
        const Ref<Node> eye = Node::Create();
        eye->SetPosition(Stage + Vec3(0, 42, -72));
        eye->LookAt(Stage + Vec3(0, 8, 0));
        // The old camera has to be fetched and switched off before the new one is marked as main.
        Camera::Main()->SetEnabled(false);
        eye->Add<Camera>()->IsMain = true;
        rig.RunFor(2);
    }

    void Act(int frame) {
        if (frame == SkillFrame) {
            OrderSkill(rig.Own(), Skill() == CaptainSkill::Turret ? rig.Own() : Other());
        } else if (frame == SalvoFrame && Skill() == CaptainSkill::Rage) {
            rig.FireMain(rig.Own(), Other());
        } else if (frame == SalvoFrame &&
                   Is({CaptainSkill::CircleShield, CaptainSkill::ShieldWall, CaptainSkill::CounterShield})) {
            rig.FireMain(Other(), rig.Own());
        }
        if (frame > SkillFrame && Is({CaptainSkill::Mines, CaptainSkill::Turret})) {
            // Moves the node directly, from the frame after the skill on: 0.45 a frame is 13.5 a
            // second.
            Sail(Skill() == CaptainSkill::Mines ? Other() : rig.Own(), 0.45f);
        }
    }

    static void Sail(ShipControl& ship, float distance) { ship.GetNode()->Move(ship.GetNode()->Forward() * distance); }

    // One step of the battle lasts as long as one picture of the clip, so the video plays at the
    // battle's own speed.
    BattleRig rig{{.Size = ClipSize, .FrameLength = 1.0f / ClipRate}};
};

// The DISABLED_ prefix keeps googletest from recording in an ordinary run; it has to be asked to
// run disabled tests as well.
TEST_P(SkillClip, DISABLED_Record) {
    SetStage();
    VideoWriter clip(Content::Root() / fmt::format("videos/skill{}.mp4", GetParam()), ClipSize.x, ClipSize.y, ClipRate);
    for (int frame = 0; frame < ClipFrames; ++frame) {
        Act(frame);
        rig.Step();
        clip.Add(Graphics::Capture());
    }
    clip.Finish();
}

// testing::Range leaves out its end, hence the + 1 to include captain 16.
INSTANTIATE_TEST_SUITE_P(Captains, SkillClip, testing::Range(1, CaptainCount + 1));

} // namespace
