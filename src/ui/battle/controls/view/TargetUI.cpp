/*
 * Places the marker over the ship's target, or parks it when there is none, and works out the
 * focus of the main guns. For a target, MeasureFocus turns the distance into a range of focus, and
 * animTragetStep then moves a pulse that picks a point in that range. Refresh publishes this point
 * through BattleInfo, so the brackets on screen and the focus follow the same opening. The
 * crossbow's reticle and the reload bar are updated alongside.
 */
#include "ui/battle/controls/view/TargetUI.h"

#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

REGISTER(TargetUI);

namespace {

/// A pulse opens, closes, and stays closed for a moment.
constexpr float TransDur = 1;
constexpr float LockDur = 0.6f;
constexpr float PulseSeconds = 2 * TransDur + LockDur;

constexpr float OffsetTop = 20;
constexpr float ShadowInset = 4;
const std::array<Vec2, 4> Corners{{{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

constexpr float SubGunTargetMinDis = 50;
constexpr float SubGunTargetMaxDis = 100;
constexpr float IdleSpread = 0.5f;

/// In pixels above the target's waterline.
constexpr float Lift = 10;

} // namespace

void TargetUI::SetUp(ShipControl& ship) {
    Reticle->SetActive(ship.Rd->type() == static_cast<int>(ShipType::Crossbow));
    distanceText->GetNode()->SetActive(!GameConfig::TestCaptain);
}

void TargetUI::Refresh(ShipControl& ship) {
    if (const Ref<Node> target = ship.TargetShipF ? ship.TargetShipF : ship.TargetShip) {
        MarkTarget(ship, *target);
    } else {
        animIdleStep();
    }
    ShowReload(ship);
    // Brackets that cannot close at all give the focus of closed ones.
    const float focus = maxK == 0 ? maxK : Lerp(maxK, mink, opening);
    BattleInfo::Ins->MainFocusK = std::isfinite(focus) ? focus : 0;
}

void TargetUI::animIdleStep() {
    const glm::ivec2 screen = Window::Size();
    // This is integer arithmetic: on a screen of 1920 by 1080 the marker waits at (960, 792).
    Get<Rect>()->SetWorldPosition(Vec3(screen.x / 2, screen.y * 11 / 15, 0));
    LockedT->SetActive(false);
    UnLockT->SetActive(true);
    // Makes the pulse on the next target start from closed brackets.
    t = 0;
    ShowReticle(IdleSpread, IdleColr);
}

void TargetUI::MarkTarget(const ShipControl& ship, const Node& target) {
    targetDis = Distance(ship.Position(), target.Position());
    distanceText->SetText(fmt::format("{}米", CeilToInt(targetDis)));
    const Vec3 point = Camera::Main()->WorldToScreen(target.Position());
    // Behind the camera the projection gives no usable place, so the marker stays where it was.
    if (point.z > 0) {
        Get<Rect>()->SetWorldPosition({point.x, point.y + Lift, 0});
    }
    // With auto-lock, the target may be behind the camera.
    LockedT->SetActive(point.z > 0);
    UnLockT->SetActive(false);
    // The order matters: this reads the targetDis set above, and the pulse below needs the maxK
    // that it sets.
    MeasureFocus(ship);
    animTragetStep(static_cast<bool>(ship.TargetShipF));

    const auto subRange = static_cast<float>(ship.Rd->sub_range());
    // With a crossbow range of 200 and a main range of 600, a target at 300 gives 0.25.
    const float spread = SafeDivide(targetDis - subRange, static_cast<float>(ship.Rd->main_range()) - subRange);
    const bool canShoot = targetDis <= subRange && ship.TargetShip;
    ShowReticle(targetDis > subRange ? spread : 0, canShoot ? EnemyColorMin : IdleColr);
}

void TargetUI::MeasureFocus(const ShipControl& ship) {
    const Config::game_config::Record& all = *ship.GameConfigRd;
    const bool isEscort = GameData::Mode == ModeNumber::Escort;
    const auto near = static_cast<float>(ship.Rd->max_damage_dis_qte());
    const float fullFocusWithin = near * (isEscort ? all.mode3_max_damage_dis_qte() : all.max_damage_dis_qte());
    const float fullDamageWithin = near * (isEscort ? all.mode3_max_damage_dis_dd() : all.max_damage_dis_dd());
    const float percentAtRange = static_cast<float>(ship.Rd->min_damage_per_qte()) *
                                 (isEscort ? all.mode3_min_damage_per_qte() : all.min_damage_per_qte());

    const float beyond = std::max(targetDis - fullFocusWithin, 0.0f);
    // For example, with full focus within 200, a gun range of 600 and 60 percent at range, a
    // target at 400 has a farness of 0.5. The focus then runs from 0.5 when open to 0.8 when
    // closed. Within 200 both ends are 1, so the pulse makes no difference.
    const float farness = SafeDivide(beyond, static_cast<float>(ship.MainGunRange()) - fullFocusWithin);
    mink = 1 - farness;
    maxK = 1 - farness * (1 - percentAtRange / 100);
    SetArrowVisible(ship.TargetShip && targetDis <= fullDamageWithin);
}

void TargetUI::animTragetStep(bool isFriend) {
    t = Wrap(t + Time::Delta(), PulseSeconds);
    // A triangle: it climbs to 1 in the first second, falls back to 0 in the next, and is clamped
    // to 0 for the rest of the pulse. At 1.5 seconds it is 0.5.
    opening = Clamp01(1 - std::abs(t - TransDur) / TransDur);
    // The focus lost to distance keeps closed brackets apart: with a maxK of 0.8 they stop at an
    // offset of 4, while open ones reach 20.
    setOffset(Lerp((1 - maxK) * OffsetTop, OffsetTop, opening));
    setColor(isFriend ? Lerp(FriendColorMin, FriendColorMax, opening) : Lerp(EnemyColorMin, EnemyColorMax, opening));
}

void TargetUI::setOffset(float offset) {
    for (size_t corner = 0; corner < Corners.size(); ++corner) {
        Parts.at(corner)->GetRect()->SetAnchoredPosition(Corners[corner] * offset);
        Shadows.at(corner)->Get<Rect>()->SetAnchoredPosition(Corners[corner] * (offset - ShadowInset));
    }
}

void TargetUI::setColor(const Color& color) {
    for (const auto* pictures : {&Parts, &Arrows}) {
        for (const Ref<Image>& picture : *pictures) {
            picture->SetColor(color);
        }
    }
}

void TargetUI::SetArrowVisible(bool visible) {
    for (const Ref<Image>& arrow : Arrows) {
        arrow->GetNode()->SetActive(visible);
    }
}

void TargetUI::ShowReticle(float spread, const Color& color) {
    // Beyond the main range the spread exceeds 1, and the arrows go on outwards: 1.2 puts them at
    // 110.
    const float x = LerpUnclamped(SubGunTargetMinDis, SubGunTargetMaxDis, spread);
    SubGunLeftArrow->GetRect()->SetAnchoredX(-x);
    SubGunRightArrow->GetRect()->SetAnchoredX(x);
    for (const Ref<Image>& piece : {SubGunCenter, SubGunLeftArrow, SubGunRightArrow}) {
        piece->SetColor(color);
    }
}

void TargetUI::ShowReload(const ShipControl& ship) {
    if (!ship.Guns.CurMainCDs.empty()) {
        // The first gun in the map stands for the whole battery.
        const float left = ship.Guns.CurMainCDs.begin()->second;
        MainGunCdBg->SetActive(left > 0);
        MainGunCd->SetFill(SafeDivide(left, ship.MainGunCD()));
    }
}
