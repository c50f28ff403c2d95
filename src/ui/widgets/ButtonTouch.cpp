/*
 * Turns a press into a click, a run of repeats or, on a disabled button, an explanation. `OnPress`
 * swells the node and starts `IHold`, which fires `DownContinueEvent` every 0.3 s. `OnRelease`
 * stops that task, springs the node back and raises `ClickEvent` if no repeat has fired.
 */
#include "ui/widgets/ButtonTouch.h"

#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/widgets/BubbleUI.h"

REGISTER(ButtonTouch);

namespace {

constexpr float SwellSeconds = 0.1F;
constexpr float SettleSeconds = 0.08F;
constexpr float RepeatSeconds = 0.3F;
constexpr float BubbleSeconds = 2;

} // namespace

void ButtonTouch::SetInteractable(bool active, std::string_view tipsTextStr) {
    GetButton()->SetInteractable(active);
    GetButton()->GetRect()->Tinted = active ? Color::White : disabledTint;
    // Before creation the picture must keep the colour that the tints will start from.
    if (img && btn) {
        img->SetColor(originalColor * (active ? normalColor : disabledColor));
    }
    // A bubble takes the text itself and `TipsText` stays as it was, which matters because
    // `ExplainDisabled` prefers `TipsText`.
    if (tips) {
        tips->SetStr(tipsTextStr);
    } else {
        TipsText = tipsTextStr;
    }
}

void ButtonTouch::SetTipsText(std::string_view tipsText, std::string_view tipsParam) {
    TipsText = tipsText;
    TipsParam = tipsParam;
}

void ButtonTouch::SetParams(std::vector<std::string> pms) {
    if (tips) {
        tips->SetParams(std::move(pms));
    }
}

Ref<Button> ButtonTouch::GetButton() const {
    // Callers may come before `OnCreate` has filled `btn`.
    return btn ? btn : Get<Button>();
}

void ButtonTouch::OnCreate() {
    btn = Get<Button>();
    btn->HeldScale = 1;
    oriScale = GetNode()->LocalScale();
    if (img) {
        // Read before the first tint below, since later tints multiply this colour.
        originalColor = img->GetColor();
        btn->SetGreyWhenDisabled(false);
    }
    // A screen may have set the tip while the button was still hidden.
    SetInteractable(btn->Interactable(), tips ? tips->CurtTextStr : TipsText);
}

void ButtonTouch::OnEnable() {
    // Clears what a press cut short by hiding has left: the tween, the scale and the mark of a
    // hold.
    if (std::exchange(swollen, false)) {
        Tween::KillOf(GetNode());
    }
    GetNode()->SetLocalScale(oriScale);
    BeginDownC = false;
}

void ButtonTouch::OnPress(const Pointer&) {
    if (!CanScale) {
        return;
    }
    swollen = true;
    Tween::KillOf(GetNode());
    Tween::Scale(GetNode(), oriScale * ToScale, SwellSeconds);
    // A second press during a hold must not start a second run of repeats.
    if (btn->Interactable() && !DownEventC) {
        DownEventC = Start(IHold());
    }
}

void ButtonTouch::OnRelease(const Pointer& pointer) {
    // A swollen node springs back even if `CanScale` was turned off during the press.
    if (std::exchange(swollen, false) || CanScale) {
        SpringBack();
    }
    DownEventC.Stop();
    // Let go after 0.2 s, it is a click; after 0.7 s, two repeats have fired and no click follows.
    const bool wasHeld = std::exchange(BeginDownC, false);
    if (!CanScale || pointer.Cancelled) {
        return;
    }
    if (!btn->Interactable()) {
        ExplainDisabled();
    } else if (!wasHeld) {
        ClickEvent();
    }
}

Task<> ButtonTouch::IHold() {
    while (true) {
        co_await Seconds(RepeatSeconds);
        BeginDownC = true;
        DownContinueEvent();
    }
}

void ButtonTouch::SpringBack() {
    Tween::KillOf(GetNode());
    // Overshoots to the other side before settling: a `ToScale` of 1.1 would go to 0.9, then to 1
    // times `oriScale`.
    Tween::Sequence(GetNode())
        .Then(Tween::Scale(GetNode(), oriScale * (2 - ToScale), SwellSeconds))
        .Then(Tween::Scale(GetNode(), oriScale, SettleSeconds));
}

void ButtonTouch::ExplainDisabled() const {
    if (!DisableSound.empty()) {
        Audio::Play(DisableSound);
    }
    if (!TipsText.empty()) {
        const auto params = Presence::Menu.Exists() ? std::vector{TipsParam} : std::vector<std::string>();
        TextTipsMgr::Create(GetNode()->GetAbove<Canvas>()->GetNode(), TipsText, params);
    } else if (tips) {
        tips->Show(BubbleSeconds);
    }
}
