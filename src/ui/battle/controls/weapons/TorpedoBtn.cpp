/*
 * Aims and launches torpedoes. A press or a drag lays a path as a child of the ship and takes the
 * first aim from the target or the view; skillPath is set for as long as that aim lasts. Later
 * drags change the stored direction, and each Refresh turns it into the path's rotation and a
 * target point, since ship and camera move meanwhile. Release computes the point a last time,
 * removes the path and launches if the ship can fire. Reloads are shown apart from this, for one
 * batch or for two.
 */
#include "ui/battle/controls/weapons/TorpedoBtn.h"

#include "battle/assets/BattleResources.h"
#include "battle/camera/CameraCenter.h"
#include "data/GameData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/battle/ScreenGuide.h"
#include "ui/battle/controls/CancelBtn.h"
#include "ui/battle/controls/GuideGates.h"
#include "ui/battle/controls/SkillCircleUI.h"

REGISTER(TorpedoBtn);

namespace {

constexpr Color RefusedPathColor{1, 0, 0, 0.6f};
/// Without a target, the first aim lies this far along the view.
constexpr float AimAhead = 100;
/// A drag shorter than this share of the button's width keeps the aim.
constexpr float DeadZone = 0.125f;
/// Degrees by which a tutorial lets the aim be off.
constexpr float AimTolerance = 5;

constexpr float LoadedAlpha = 0.8f;
constexpr float ReloadingAlpha = 0.3f;
/// The pictures of a batch's reload are clear at both ends.
constexpr float LeastFill = 0.1f;
constexpr float MostFill = 0.9f;

bool HasTwoBatches(const ShipControl& ship) {
    return ship.Torpedoes.CurTorpedoCDs.size() > 1;
}

} // namespace

Ref<Node> TorpedoBtn::MakePath(const ShipControl& ship) {
    const bool isFan = ship.Rd->sub_batch() == 1;
    const auto count = static_cast<float>(ship.Rd->sub_cnt());
    Vec3 scale = ship.TorpedoPathScale;
    // A fan grows only up to three torpedoes: 1 gives 2/3, and 3 or more give 2. Otherwise the
    // ship's own width is scaled by twelfths: 6 torpedoes at a width of 2 give 1.
    scale.x = isFan ? 2 * std::min(count, 3.0f) / 3 : count * scale.x / 12;

    const BattleResources& resources = *BattleResources::Ins;
    const Ref<Node> path = (isFan ? resources.SkillPathL : resources.SkillPathS)->Instantiate(ship.GetNode());
    path->SetLocalScale(scale);
    return path;
}

bool TorpedoBtn::CanFire(const ShipControl& ship) {
    return !AreSubWeaponsLocked() && ship.CanFireTorpedo();
}

// Loaded batches stand at 0 and are passed over: {0, 7} gives 7, and {9, 4} gives 4.
float TorpedoBtn::NextCD(const ShipControl& ship) {
    float next = 0;
    for (const float left : ship.Torpedoes.CurTorpedoCDs) {
        if (left > 0 && (next == 0 || left < next)) {
            next = left;
        }
    }
    return next;
}

void TorpedoBtn::SetUp(ShipControl& ship) {
    Icon->GetNode()->SetActive(!HasTwoBatches(ship));
    TwoBatches->SetActive(HasTwoBatches(ship) && !AreSubWeaponsLocked());
    // Has to follow the line that may show the icon, as ShowLock hides it again.
    if (AreSubWeaponsLocked()) {
        ShowLock();
    }
    const bool isUnlocked =
        GameData::IsGuide || GameData::MyPlayerInfo->fightTimes >= ship.GameConfigRd->self_subgun_unlock();
    GetNode()->SetActive(isUnlocked && ship.Rd->type() == static_cast<int>(ShipType::Torpedo));
}

void TorpedoBtn::Refresh(ShipControl& ship) {
    SetUsable(ship, CanFire(ship), AreSubWeaponsLocked() ? "[[can_not_use]]" : "[[cold_down]]");
    if (HasTwoBatches(ship)) {
        ShowTwoBatches(ship);
    } else {
        ShowReload(NextCD(ship), ship.SubGunCD());
    }
    // Reported only while no batch is reloading, no button holds the cancel zone and no aim is
    // under way.
    if (NextCD(ship) == 0 && !Cancel->Btn && !skillPath) {
        GuideGates::TorpedoLoadedAndIdle();
    }
    if (ship.Die) {
        EndAim();
    } else if (skillPath) {
        CalculateTorpedoTargetPos(ship);
    }
}

void TorpedoBtn::ShowTwoBatches(const ShipControl& ship) {
    for (size_t batch = 0; batch < lastCds.size(); ++batch) {
        const float left = ship.Torpedoes.CurTorpedoCDs.at(batch);
        // Only the change from reloading to loaded flashes. lastCds starts at zero, so a batch
        // that is loaded from the start does not.
        if (std::exchange(lastCds[batch], left) != 0 && left == 0) {
            Flash(BatchAnimIcons.at(batch));
        }
        // With a quarter of the reload left, the fill is 0.1 + 0.8 * 0.25 = 0.3.
        BatchProgresses.at(batch)->SetFill(Lerp(LeastFill, MostFill, SafeDivide(left, ship.SubGunCD())));
        BatchIcons.at(batch)->SetAlpha(left == 0 ? LoadedAlpha : ReloadingAlpha);
    }
    CDText->GetNode()->SetActive(!ship.CanFireTorpedo());
    CDText->SetText(ReloadText(NextCD(ship), ship.SubGunCD()));
}

void TorpedoBtn::OnDisable() {
    WeaponButton::OnDisable();
    // The path belongs to the ship's node, so it would stay on the sea after the button is
    // disabled.
    EndAim();
}

bool TorpedoBtn::Pressed(ShipControl& ship) {
    if (GuideGates::BlocksTorpedoPress()) {
        return false;
    }
    // The guide hears of the press even if a freeze, the guard or the lock then refuses it.
    GuideGates::TorpedoPressed();
    if (!Listens(ship) || AreSubWeaponsLocked()) {
        return false;
    }
    CalculateSkillPath(ship);
    return true;
}

void TorpedoBtn::OnDrag(const Pointer& pointer) {
    const Ref<ShipControl> ship = OwnShip();
    if (!IsRunning() || !ship || !Listens(*ship) || AreSubWeaponsLocked() || GuideGates::BlocksTorpedoDrag()) {
        return;
    }
    // Starts an aim if the press was refused, for example while the guard ran; a running aim is
    // left as it is.
    CalculateSkillPath(*ship);
    const Ref<Rect> area = Get<Rect>();
    const Vec2 drag = pointer.Position - pointer.PressPosition;
    SCUI->SetTouchPos(drag);
    // With a width of 160 and a canvas scale of 2, drags shorter than 40 leave the aim alone, so a
    // slightly shaky tap does not turn it.
    if (glm::length(drag) >= area->Width() * DeadZone * area->GetCanvas()->ScaleFactor()) {
        controlDir = drag;
    }
}

void TorpedoBtn::CalculateSkillPath(const ShipControl& ship) {
    if (skillPath) {
        return;
    }
    SCUI->GetNode()->SetActive(true);
    SCUI->SetTouchPos({0, 1});
    skillPath = MakePath(ship);
    pathLook = skillPath->GetBelow<Renderer>();
    // Kept so that the red of a refused launch can be taken back.
    SkillPathColor = pathLook->Tint;

    const Node& rig = *CameraCenter::Ins->GetNode();
    const Vec3 seen = ship.TargetShip ? rig.ToLocal(ship.TargetShip->Position()) : Axis::Forward * AimAhead;
    controlDir = {seen.x, seen.z};
    CalculateTorpedoTargetPos(ship);
}

void TorpedoBtn::CalculateTorpedoTargetPos(const ShipControl& ship) {
    // The aim is stored in the camera rig's frame, so turning the camera turns the path with it.
    const Vec3 way = Flat(CameraCenter::Ins->GetNode()->Rotation() * Vec3(controlDir.x, 0, controlDir.y));
    targetPos = Flat(ship.Position()) + way;
    skillPath->SetRotation(LookRotation(way));
    pathLook->Tint = CanFire(ship) && !Cancel->IsCancel() ? SkillPathColor : RefusedPathColor;
}

void TorpedoBtn::Released(ShipControl& ship, bool meant) {
    if (!skillPath) {
        return;
    }
    CalculateTorpedoTargetPos(ship);
    // Judging reads the path's rotation, so it comes before EndAim destroys the path; the launch
    // needs only targetPos.
    JudgeAim();
    EndAim();
    if (meant && CanFire(ship) && IsFinite(targetPos)) {
        StartGuard();
        Launch(ship);
    }
}

void TorpedoBtn::JudgeAim() const {
    if (GuideGates::JudgesTorpedoAim() && PromptPath &&
        AngleBetween(PromptPath->LocalRotation(), skillPath->LocalRotation()) > AimTolerance) {
        ScreenGuide::Current().TorpedoPathAnimation();
    }
}

void TorpedoBtn::EndAim() {
    SCUI->GetNode()->SetActive(false);
    // A null skillPath marks the aim as over, so a further call finds nothing to destroy.
    if (const Ref<Node> path = std::exchange(skillPath, nullptr)) {
        path->Destroy();
    }
}

void TorpedoBtn::Launch(ShipControl& ship) const {
    if (Battle::IsBoss()) {
        ship.FireTorpedo2(targetPos);
    } else if (Battle::IsChapter()) {
        ship.FireTorpedo3(targetPos);
    } else {
        // The order that is sent and the story's local launch share one message, so both carry the
        // same aim.
        const Msg::SyncTorpedoFire order = ship.GetSyncTorpedoFire(targetPos);
        Battle::Send(order);
        if (GuideGates::RunsStory()) {
            ship.FireTorpedo(order, 0);
        }
        GuideGates::TorpedoLaunched();
    }
}
