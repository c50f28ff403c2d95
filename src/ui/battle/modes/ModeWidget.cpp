#include "ui/battle/modes/ModeWidget.h"

#include "assets/SoundMgr.h"
#include "battle/flow/Battle.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

REGISTER(ModeWidget);

namespace {

/// Above the middle of the screen.
constexpr float ForwardHeight = 150;
constexpr float ForwardScale = 1.5f;
constexpr float ForwardTime = 1.2f;
constexpr float EchoTime = 0.8f;

/// The echo swells behind the number, faint from the start, so that it reads as a ripple and not as a second score.
constexpr float EchoAlpha = 0.45f;
/// The echo fades fast and swells slowly at first, so that it has all but gone before it outgrows its bar or reaches
/// under the medal: a faint copy cut off by their edges looks broken.
constexpr Ease EchoFade = Ease::OutCubic;
constexpr Ease EchoSwell = Ease::InQuad;

void Echo(const Text& number) {
    const Ref<Text> echo = number.GetNode()->Instantiate<Text>(number.GetNode()->Parent());
    echo->GetNode()->SetSiblingIndex(number.GetNode()->SiblingIndex());
    echo->Outline = 0;
    echo->SetAlpha(EchoAlpha);
    UiTween::Fade(echo, 0, EchoTime).SetEase(EchoFade);
    Tween::Scale(echo->GetNode(), 2, EchoTime).SetEase(EchoSwell);
}

} // namespace

float ModeWidget::SecondsUntil(float moment) {
    return moment - static_cast<float>(Clock::Monotonic());
}

int ModeWidget::OtherTeam() {
    return Battle::MyTeam() == 1 ? 2 : 1;
}

void ModeWidget::SoundEndWarning() {
    if (!Audio::IsPlaying(SoundMgr::AreaEnd)) {
        Audio::Play(SoundMgr::AreaEnd);
    }
}

Tween ModeWidget::ComeForward() {
    const Ref<Node> body = Body ? Body : GetNode();
    return Tween::Sequence(this)
        .Then(Tween::Scale(body, ForwardScale, ForwardTime))
        .With(Tween::MoveLocalY(body, ForwardHeight, ForwardTime));
}

Tween ModeWidget::Celebrate(const Ref<Text>& number, const std::string& finalText) {
    const Ref<Node> node = number->GetNode();
    const Tween steps = ComeForward().Then(Tween::Scale(node, 1.5f, 0.5f));
    if (!finalText.empty()) {
        steps.Call(this, [number, finalText] { number->SetText(finalText); });
    }
    return steps.Then(Tween::Scale(node, 1.6f, 0.6f))
        .Then(Tween::Scale(node, 1, 0.3f))
        .Call(this, [number] { Echo(*number); })
        .Wait(EchoTime);
}
