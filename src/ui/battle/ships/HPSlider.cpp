/*
 * Shows hit points and a shield from values that its owner writes. After each frame it compares
 * them with the last ones it acted on, and a change starts a new slide of one second in place of
 * the running one. Only a growing shield skips the slide and jumps.
 */
#include "ui/battle/ships/HPSlider.h"

#include "battle/shields/ShipCounterShield.h"
#include "battle/shields/ShipShield.h"
#include "battle/ship/ShipControl.h"
#include "config/CfgMgr.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

REGISTER(HPSlider);

namespace {

constexpr float SlideSeconds = 1;
/// Below this share the heart beats.
constexpr float DangerShare = 0.2f;
/// The marks of a huge ship are thinned out until this far apart, in canvas units.
constexpr float LeastMarkGap = 4;

} // namespace

void HPSlider::SetMaxHP(int value) {
    maxHP = value;
    SetSplits();
}

void HPSlider::Init(const ShipControl& ship) {
    SetMaxHP(ship.MaxHP());
    CurHP = ship.CurHP();
    const bool isCounterShield = ship.Info()->CaptainCfgId == static_cast<int>(CaptainSkill::CounterShield);
    ShieldProgress->SetColor(isCounterShield ? color2 : color1);
}

void HPSlider::Follow(const ShipControl& ship) {
    CurHP = ship.CurHP();
    if (ship.spsd) {
        maxShieldHP = ship.spsd->maxHp;
        CurShieldHP = ship.spsd->curHp;
    } else if (ship.scsd) {
        maxShieldHP = ship.scsd->MaxDur;
        CurShieldHP = ship.scsd->Dur;
    } else {
        CurShieldHP = 0;
    }
}

void HPSlider::OnEnable() {
    Front->SetFill(HPShare());
}

void HPSlider::OnStart() {
    // The bar starts full, so the first slide runs down from there to the real share.
    Front->SetFill(1);
}

void HPSlider::OnAfterFrame() {
    if (CurHP != lastHP) {
        lastHP = CurHP;
        // An older slide would go on writing the same fill toward an outdated share.
        hpSlide.Stop();
        hpSlide = Start(FollowHP());
    }
    if (CurShieldHP != LastShieldHP) {
        UpdateShield();
    }
}

float HPSlider::HPShare() const {
    return SafeDivide(static_cast<float>(CurHP), static_cast<float>(maxHP));
}

void HPSlider::SetSplits() {
    for (const Ref<Node>& mark : std::exchange(Splits, {})) {
        mark->Destroy();
    }
    // Held in 64 bits, so that neither the doubling nor the last `hp += step` overflows when the
    // maximum is near the limit of an int.
    int64_t step = CfgMgr::Settings<Config::game_config>()->hp_split_delta();
    const float width = Front->GetRect()->Width();
    // With a step or a width of 0, the doubling below would never end.
    if (step <= 0 || maxHP <= 0 || width <= 0) {
        return;
    }
    const auto placeOf = [&](int64_t hp) { return width * static_cast<float>(hp) / static_cast<float>(maxHP); };
    // With a width of 200, a maximum of 100000 and a step of 1000, marks would be 2 units apart;
    // one doubling makes it 4, which is enough. No mark is put at the maximum itself.
    while (placeOf(step) < LeastMarkGap) {
        step *= 2;
    }
    for (int64_t hp = step; hp < maxHP; hp += step) {
        const Ref<Node> mark = Split->GetNode()->Instantiate(Split->GetNode()->Parent());
        mark->SetActive(true);
        mark->Get<Rect>()->SetAnchoredX(placeOf(hp));
        Splits.push_back(mark);
    }
}

void HPSlider::UpdateShield() {
    const float share = SafeDivide(CurShieldHP, maxShieldHP);
    shieldSlide.Stop();
    if (CurShieldHP < LastShieldHP) {
        shieldSlide = Start(ISlide(ShieldProgress, share));
    } else {
        ShieldProgress->SetFill(share);
    }
    LastShieldHP = CurShieldHP;
    const bool isUp = CurShieldHP > 0;
    Bg->SetSprite(isUp ? BgSpr2 : BgSpr1);
    // A shield that falls to 0 is hidden at once, without its slide being seen.
    ShieldProgress->GetNode()->SetActive(isUp);
}

Task<> HPSlider::FollowHP() {
    const float share = HPShare();
    co_await ISlide(Front, share);
    if (HeartIcon) {
        // Reached only when a slide has run to its end, so the heart waits until the hit points
        // rest. A share of 0.15 beats; 0.2 and 0 do not.
        HeartIcon->Play(share > 0 && share < DangerShare ? "HeartAnimation" : "HeartIdle");
    }
}

Task<> HPSlider::ISlide(Ref<Image> bar, float to) {
    const float from = bar->Fill();
    for (float t = 0; t < SlideSeconds;) {
        t += Time::Delta();
        bar->SetFill(Lerp(from, to, t / SlideSeconds));
        co_await NextFrame();
    }
}
