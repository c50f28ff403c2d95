/*
 * Runs a dialog's opening and closing as tween sequences, with Animationing as the lock between
 * them: while it is set, Show and CloseAnim return at once and the content takes no touches.
 * OnStart opens the dialog, OnOpened releases the lock and hides PreUI, and OnClosed brings PreUI
 * back and destroys the node.
 */
#include "ui/common/BaseDialog.h"

#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/common/DialogLayer.h"

REGISTER(BaseDialog);

namespace {

constexpr float Beat = 0.15F;
constexpr float Wobble = 0.05F;
constexpr float BackdropAlpha = 0.5F;

} // namespace

void BaseDialog::Show() {
    if (Animationing) {
        return;
    }
    SetAnimationing(true);
    CG->Alpha = 0;
    Bg->SetLocalScale(0.6F);
    // The three scalings follow one another, 0.15 + 0.05 + 0.05 = 0.25 in all, while both fades
    // run during the first 0.15.
    Tween::Sequence(this)
        .Then(Tween::Scale(Bg, 1.06F, Beat))
        .Then(Tween::Scale(Bg, 0.95F, Wobble))
        .Then(Tween::Scale(Bg, 1, Wobble))
        .At(0, UiTween::Fade(Get<Image>(), BackdropAlpha, Beat))
        .At(0, UiTween::Fade(CG, 1, Beat))
        .OnComplete(this, &BaseDialog::OnOpened);
}

void BaseDialog::CloseAnim(std::string_view closeSound) {
    if (Animationing) {
        return;
    }
    if (!closeSound.empty()) {
        Audio::Play(closeSound);
    }
    SetAnimationing(true);
    Closing = true;
    // At time scale 0 the dialog closes at once, without the tween, just as OnStart opens it
    // without one.
    if (Time::Scale() == 0) {
        OnClosed();
        return;
    }
    Tween::Sequence(this)
        .Then(Tween::Scale(Bg, 1.1F, Beat))
        .Then(Tween::Scale(Bg, 0.8F, Beat))
        .At(0, UiTween::Fade(Get<Image>(), 0, Beat))
        .At(Beat, UiTween::Fade(CG, 0, Beat))
        .OnComplete(this, &BaseDialog::OnClosed);
}

void BaseDialog::OnStart() {
    FindParts();
    if (PlayAnimation && Time::Scale() != 0) {
        Get<Image>()->SetMaterial(nullptr);
        Show();
    }
}

void BaseDialog::OnFrame() {
    if (Input::WasBackPressed() && CanClose && !GameData::IsGuide && DialogLayer::GivesBackKeyTo(*GetNode())) {
        CloseAnim();
    }
}

void BaseDialog::FindParts() {
    Bg = GetNode()->Find("Bg");
    CG = Get<AlphaGroup>();
}

// A button that acted during an animation could not close the dialog, and so could act again.
void BaseDialog::SetAnimationing(bool running) {
    // The parts are looked up here too, so Show also works when called before OnStart.
    FindParts();
    Animationing = running;
    Bg->GetOrAdd<AlphaGroup>()->Touchable = !running;
}

void BaseDialog::OnOpened() {
    if (PreUI) {
        PreUI->SetActive(false);
    }
    // The lock is released before the callback, so a callback that calls CloseAnim is not ignored.
    SetAnimationing(false);
    AnimationEndCallBack();
}

void BaseDialog::OnClosed() {
    if (PreUI && Time::Scale() != 0) {
        PreUI->SetActive(true);
    }
    GetNode()->Destroy();
}
