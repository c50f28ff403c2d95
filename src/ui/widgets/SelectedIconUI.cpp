/*
 * Swings two icons apart and back, frame by frame. OnCreate keeps their home positions, and each
 * frame places them from these rather than from where they stand, so no error adds up.
 */
#include "ui/widgets/SelectedIconUI.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

REGISTER(SelectedIconUI);

namespace {

constexpr float Swing = 15;
constexpr float LegSeconds = 0.5F;

} // namespace

void SelectedIconUI::OnCreate() {
    Icon1PosX = Icon1->AnchoredPosition().x;
    Icon2PosX = Icon2->AnchoredPosition().x;
}

void SelectedIconUI::OnEnable() {
    elapsed = 0;
}

void SelectedIconUI::OnFrame() {
    elapsed = Wrap(elapsed + Time::Delta(), 2 * LegSeconds);
    // A triangle wave over one second: 0 at the start, 7.5 at 0.25 s, 15 at 0.5 s, then 7.5 again
    // at 0.75 s.
    const float apart = Swing * (1 - std::abs(elapsed / LegSeconds - 1));
    Icon1->SetAnchoredX(Icon1PosX - apart);
    Icon2->SetAnchoredX(Icon2PosX + apart);
}
