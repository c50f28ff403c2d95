/*
 * Grows the tip panel to full size while IsShow is set and shrinks it again afterwards, switching
 * its node off once the scale reaches zero.
 */
#include "ui/battle/controls/status/HoldTip.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(HoldTip);

namespace {

constexpr float OpenSeconds = 0.15f;

} // namespace

void HoldTip::OnEnable() {
    Hide();
    TipsBg->SetLocalScale(0);
}

void HoldTip::OnFrame() {
    const float scale = MoveTowards(TipsBg->LocalScale().x, IsShow ? 1 : 0, Time::Delta() / OpenSeconds);
    TipsBg->SetLocalScale(scale);
    TipsBg->SetActive(scale > 0);
}
