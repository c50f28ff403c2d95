/*
 * Runs the volleys of one order as a single task that sleeps between shells. Guns and aim offsets
 * are both sorted by how far right they lie on the screen and then paired by index. The owner
 * fills in the fields first, above all `Launch`, which has no default, and can stop the task
 * through `GoesOn`.
 */
#include "battle/weapons/Salvo.h"

#include "battle/camera/CameraCenter.h"
#include "battle/effects/BattleFx.h"
#include "battle/weapons/MainGun.h"
#include "engine/core/maths/Random.h"

#include <algorithm>

namespace {

/// Seconds after every shell, and once more after every volley.
constexpr float Pause = 0.1f;

/// How far to the right on the screen.
float Rightness(Vec3 vector) {
    // Without a camera the world's right stands in for the screen's.
    return glm::dot(vector, CameraCenter::Ins ? CameraCenter::Ins->GetNode()->Right() : Axis::Right);
}

std::vector<Vec3> Scatter(std::size_t count, float spread, bool oneIsCentered) {
    std::vector<Vec3> offsets(count, Vec3(0));
    for (Vec3& offset : offsets) {
        offset.x = Random::Range(-spread, spread);
        offset.z = Random::Range(-spread, spread);
    }
    // The same order as the guns, so the left gun gets the left offset and the shells' paths tend
    // not to cross.
    std::ranges::sort(offsets, {}, Rightness);
    // The offset nearest the center is replaced by zero: of lengths 4, 1 and 3, it is the second.
    if (oneIsCentered && count > 0) {
        *std::ranges::min_element(offsets, {}, [](Vec3 offset) { return glm::length(offset); }) = Vec3(0);
    }
    return offsets;
}

} // namespace

float Salvo::SpreadOver(Vec3 hullSize, float focus) {
    const auto [narrowest, longest] = std::minmax({hullSize.x, hullSize.y, hullSize.z});
    // For a hull of 4 by 6 by 20 this gives 20 at a focus of 0, 11 at 0.5 and 2 at 1.
    return Lerp(longest, narrowest / 2, focus);
}

void Salvo::PlayFireSound() const {
    if (IsSoundLifted) {
        BattleFx::Play(FireSound, Shooter->Position());
    } else {
        Audio::Play(FireSound, Shooter->Position());
    }
}

Task<> Salvo::IRun() {
    std::ranges::sort(Guns, {}, [](const Ref<MainGun>& gun) { return Rightness(gun->GetNode()->Position()); });
    for (int volley = 0; volley < Volleys && GoesOn(); ++volley) {
        BeforeVolley();
        const std::vector<Vec3> offsets = Scatter(Guns.size(), Spread, volley == 0);
        for (std::size_t shell = 0; shell < Guns.size(); ++shell) {
            if (!GoesOn()) {
                // A volley that is cut short does not reach `AfterVolley`, though its
                // `BeforeVolley` has run.
                co_return;
            }
            // `Launch` must come before `Fire`: firing raises `OnFired`, on which a MainGunSwitch
            // moves `FirePosition` to the next barrel.
            Launch(*Guns[shell], offsets[shell]);
            Guns[shell]->Fire();
            if (BattleFx::IsInDetail(Shooter->Position(), BattleFx::ShotReach)) {
                PlayFireSound();
            }
            co_await Seconds(Pause);
        }
        AfterVolley();
        // With three guns the shells leave at about 0, 0.1 and 0.2 seconds, and the next volley
        // begins at 0.4.
        co_await Seconds(Pause);
    }
}
