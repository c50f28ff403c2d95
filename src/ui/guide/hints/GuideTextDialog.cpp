/*
 * Opens the tutorial's panel with a short pop, at once or after a delay, and reports through the
 * callback when the text is up. While the panel is open, a new text replaces the old one without
 * animation.
 */
#include "ui/guide/hints/GuideTextDialog.h"

#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(GuideTextDialog);

void GuideTextDialog::ShowText(const std::string& text, float delay) {
    GuideText->UpdateValue(text);
    // A newer text cancels an opening that is still waiting, so the panel does not pop up twice.
    delayed.Stop();
    if (isOpen) {
        // Nothing is animated here, so the callback runs before ShowText returns.
        ReportUp();
    } else if (delay > 0) {
        delayed = Start(IShowText(delay));
    } else {
        Open();
    }
}

void GuideTextDialog::Close() {
    delayed.Stop();
    opening.Kill();
    CG->Alpha = 0;
    isOpen = false;
}

Task<> GuideTextDialog::IShowText(float delay) {
    co_await Seconds(delay);
    Open();
}

void GuideTextDialog::Open() {
    isOpen = true;
    CG->Alpha = 0;
    Bg->SetLocalScale(0.6f);
    opening = Tween::Sequence(this)
                  .Then(Tween::Scale(Bg, 1.06f, 0.15f))
                  .With(UiTween::Fade(Shade, 0.5f, 0.15f))
                  .With(UiTween::Fade(CG, 1, 0.15f))
                  .Then(Tween::Scale(Bg, 0.95f, 0.05f))
                  .Then(Tween::Scale(Bg, 1, 0.05f))
                  .OnComplete(this, &GuideTextDialog::ReportUp);
}

void GuideTextDialog::ReportUp() {
    if (AnimationEndCallBack) {
        AnimationEndCallBack();
    }
}
