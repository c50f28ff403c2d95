/*
 * Pops a damage number up, holds it and fades it out, in about half a second. `Show` counts the
 * hit, places the number by that count and restarts the animation, and `Follow` keeps it beside a
 * moving target. The last phase ends in `Hide`, which resets the count.
 */
#include "ui/battle/ships/HitTipsUI.h"

#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

REGISTER(HitTipsUI);

namespace {

/// In canvas units.
const std::array<Vec2, 5> HitTipsUIPositions{{{0, 50}, {56, 27}, {-5, 70}, {45, 60}, {-37, 51}}};
/// The top of a tall ship close by counts as no higher than this, or its numbers would hide behind the title bar.
constexpr float TopMargin = 256;

constexpr float PhaseSeconds = 0.1f;
constexpr float HoldSeconds = 0.2f;
constexpr float FirstScale = 0.7f;
constexpr float PeakScale = 1.4f;
constexpr float CritPeakScale = 1.6f;
constexpr float LastScale = 0.58f;

} // namespace

void HitTipsUI::Show(int damage, Vec2 point, bool isCrit) {
    ++Num;
    Damage->SetText(std::to_string(damage));
    Bg->SetSprite(isCrit ? Spr1 : Spr2);
    GetNode()->SetActive(true);
    GetNode()->MoveToFront();
    Follow(point);
    // The stopped animation never reaches `Hide`, so hits in quick succession keep counting up.
    popping.Stop();
    popping = Start(IShowTips(isCrit));
}

void HitTipsUI::Follow(Vec2 point) {
    const Ref<Rect> area = Get<Rect>();
    // `Show` has raised `Num` to at least 1 by now. The first hit takes place 0, and the sixth
    // takes it again.
    const Vec2 offset = HitTipsUIPositions.at((Num - 1) % HitTipsUIPositions.size());
    const float scale = area->GetCanvas()->ScaleFactor();
    // On a window 1080 high with a scale of 1.5, the point stays at or below 696. The offset is
    // added after that.
    point.y = std::min(point.y, static_cast<float>(Window::Size().y) - TopMargin * scale);
    area->SetWorldPosition(Vec3(point + offset * scale, 0));
}

void HitTipsUI::Hide() {
    Num = 0;
    GetNode()->SetActive(false);
}

Task<> HitTipsUI::IShowTips(bool isCrit) {
    const float peak = isCrit ? CritPeakScale : PeakScale;
    co_await IPhase({FirstScale, peak}, {0, 1});
    co_await IPhase({peak, 1}, {1, 1});
    co_await Seconds(HoldSeconds);
    co_await IPhase({1, LastScale}, {1, 0});
    Hide();
}

Task<> HitTipsUI::IPhase(Vec2 scale, Vec2 alpha) {
    for (float t = 0; t < PhaseSeconds;) {
        t += Time::Delta();
        GetNode()->SetLocalScale(Lerp(scale.x, scale.y, t / PhaseSeconds));
        Group->Alpha = Lerp(alpha.x, alpha.y, t / PhaseSeconds);
        co_await NextFrame();
    }
}
