/*
 * Plays an emoji bubble as one tween sequence: it pops up, settles, waits and shrinks away, and
 * then Hide switches the node off. The sequence doubles as the state, since IsShow asks only
 * whether it is alive.
 */
#include "ui/battle/chat/EmojiUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/battle/chat/QuickChat.h"

REGISTER(EmojiUI);

namespace {

constexpr float PopSeconds = 0.15f;
constexpr float SettleSeconds = 0.08f;
constexpr float FirstScale = 0.8f;
constexpr float PeakScale = 1.1f;
constexpr float LastScale = 0.5f;

} // namespace

void EmojiUI::Show(int index, float durTime) {
    const Ref<Node> bubble = Bubble->GetNode();
    Icon->SetSprite(QuickChat::Emoji(index));
    bubble->SetLocalScale(FirstScale);
    Bubble->Alpha = 0;
    // Without this, the end of an earlier emoji's sequence would hide the new one.
    Seq.Kill();
    Seq = Tween::Sequence(this)
              .Then(Tween::Scale(bubble, PeakScale, PopSeconds))
              .With(UiTween::Fade(Bubble, 1, PopSeconds))
              .Then(Tween::Scale(bubble, 1.0f, SettleSeconds))
              .Wait(durTime)
              .Then(Tween::Scale(bubble, LastScale, SettleSeconds))
              .With(UiTween::Fade(Bubble, 0, SettleSeconds))
              .OnComplete(this, &EmojiUI::Hide);
}

void EmojiUI::Hide() {
    Seq.Kill();
    GetNode()->SetActive(false);
}
