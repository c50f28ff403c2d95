/*
 * Drives four independent pieces of scenery, each through its own engine callbacks and with no
 * state shared between them.
 */
#include "ui/menu/scenery/Props.h"

#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(FlipDark);
REGISTER(AnimationScrollTexture);
REGISTER(Chicken);
REGISTER(TreasureBox);

void FlipDark::OnCreate() {
    // A clone, so that setting the strength leaves the shared material alone.
    Look = Material::Get("DarkScreen")->Clone();
}

void FlipDark::OnAfterFrame() {
    Look->SetFloat("_DarkStrength", darkStrength);
}

void AnimationScrollTexture::OnStep() {
    // Worked out from the clock rather than added up, so missed steps cause no drift.
    Get<Renderer>()->OwnMaterial()->SetTextureOffset({0, -Time::Now() * Speed});
}

void Chicken::BeShoot() {
    Get<ClipPlayer>()->Play("BeShoot");
}

void Chicken::OnContact(Collider&) {
    BeShoot();
}

void TreasureBox::OnStart() {
    Get<ClipPlayer>()->Play("closed");
    Fx->SetActive(false);
}

void TreasureBox::OnPress(const Pointer&) {
    // The exchange lets only the first tap through.
    if (!std::exchange(opened, true)) {
        Get<ClipPlayer>()->Play("open");
        Fx->SetActive(true);
    }
}
