/*
 * Shows a captain's portrait with a level-up burst on it, then fades out and destroys its own
 * node. Init has to come before BeginLvUpAnim, which passes the stored level on to the burst.
 */
#include "ui/fleet/captains/CaptainLvUpMgr.h"

#include "assets/Resources.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "ui/menu/level_up/LvUpAnimMgr.h"

REGISTER(CaptainLvUpMgr);

namespace {

constexpr float FadeDelay = 0.8f;
constexpr float FadeSeconds = 0.2f;

} // namespace

void CaptainLvUpMgr::Init(const Shared<Sprite>& spr, int newLv) {
    NewLv = newLv;
    Icon->SetSprite(spr);
}

void CaptainLvUpMgr::BeginLvUpAnim() {
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    LvUpAnim = Resources::Load("Scenes/LvUpAnimPanel")->Instantiate(Icon->GetNode());
    LvUpAnim->Get<LvUpAnimMgr>()->NewLv(NewLv);
}

void CaptainLvUpMgr::EndAnim() {
    const Ref<AlphaGroup> alpha = Get<AlphaGroup>();
    Tween::Number(this, alpha->Alpha, 0, FadeSeconds, [alpha](float shown) { alpha->Alpha = shown; })
        .SetDelay(FadeDelay)
        .OnComplete(this, [this] { GetNode()->Destroy(); });
}

void CaptainLvUpMgr::OnDestroy() {
    // The fade is tied to this component and would otherwise go on running after it is gone.
    Tween::KillOf(this);
}
