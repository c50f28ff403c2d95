/*
 * Animates the captain, his words and the tap arrow on the tutorial's band. Each of the three ways
 * to show a text starts with Begin, which stops and blanks whatever was there, and then adds its
 * own moves to the sequence that Begin returns. Hide stops both animations, and the band is fitted
 * to the screen after each frame.
 */
#include "ui/guide/hints/GuideCaption.h"

#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(GuideCaption);

namespace {

/// As wide as the screen of the reference shape.
constexpr float BandWidth = 1920;

constexpr Vec2 ArrowRest{908, -95};
constexpr float ArrowHop = 15;

constexpr Vec2 OffStage{1000, 10};
constexpr float SpeechX = 460;
constexpr float AvatarX = -350;

constexpr float HeadlineGap = 50;
constexpr Vec2 IconSwing{200, -4};

Tween PopBack(const Ref<Node>& node, const Tween& sequence) {
    return sequence.Then(Tween::Scale(node, 0.9f, 0.08f)).Then(Tween::Scale(node, 1, 0.08f));
}

} // namespace

Tween GuideCaption::Begin(float arrowFade, const Callback<>& whenUp) {
    // Stops the previous animations first, as they would go on moving the parts that are reset
    // below.
    Hide();
    GetNode()->SetActive(true);
    Icon->SetAlpha(0);
    Avatar->SetAlpha(0);
    for (const Ref<LanguageLabel>& label : {Headline, Speech, Line}) {
        label->GetText()->SetAlpha(0);
    }

    const Ref<AlphaGroup> arrowGroup = Arrow->Get<AlphaGroup>();
    const Ref<Rect> arrow = Arrow->Get<Rect>();
    arrowGroup->Alpha = 0;
    arrow->SetAnchoredPosition(ArrowRest);
    ArrowAnim = Tween::Sequence(this)
                    .Then(UiTween::SlideY(arrow, ArrowRest.y + ArrowHop, 0.5f))
                    .Then(UiTween::SlideY(arrow, ArrowRest.y, 0.5f))
                    .SetLoops(Tween::Endless);

    // Without a callback the arrow fades to 0, so it stays hidden while its hop runs on unseen.
    // The callback belongs to the sequence that the callers extend, so it waits for their moves as
    // well.
    entrance = Tween::Sequence(this).Then(UiTween::Fade(arrowGroup, whenUp ? 1 : 0, arrowFade)).OnComplete(whenUp);
    return entrance;
}

void GuideCaption::ShowHeadline(const std::string& text, float pause, const Callback<>& whenUp) {
    const Tween sequence = Begin(0.3f, whenUp);
    Headline->UpdateValue(text);
    const Ref<Text> words = Headline->GetText();
    const float iconWidth = Icon->GetRect()->Width();
    // Text too long for its box counts with the width of the box.
    const float textWidth = std::min(words->GetRect()->Width(), words->PreferredWidth());
    const float half = (iconWidth + HeadlineGap + textWidth) / 2;
    // Centres icon, gap and text as one group, with the icon starting one swing to the left. For
    // an icon of 150 and a text of 650, half is 425: the icon goes from -550 to -350 and the text
    // sits at 100, which leaves the gap of 50 between them.
    const float iconX = iconWidth / 2 - half - IconSwing.x;
    // Keeps the icon on one slanted path whatever the text's width. The slope of -0.02 is that of
    // IconSwing, -4 over 200, so from -550 it sinks from 138 to 134.
    const Vec2 iconStart{iconX, 135 - 0.02f * (iconX + 400)};
    words->GetRect()->SetAnchoredPosition({half - textWidth / 2, 0});
    Icon->GetRect()->SetAnchoredPosition(iconStart);

    sequence.At(pause, UiTween::Fade(Icon, 1, 0.3f))
        .Then(UiTween::Slide(Icon->GetRect(), iconStart + IconSwing, 0.3f))
        .Then(UiTween::Fade(words, 1, 0.15f))
        .With(Tween::Scale(words->GetNode(), 1.2f, 0.15f));
    PopBack(words->GetNode(), sequence);
}

void GuideCaption::ShowSpeech(const std::string& text, const Callback<>& whenUp) {
    const Tween sequence = Begin(0.2f, whenUp);
    Speech->UpdateValue(text);
    const Ref<Text> words = Speech->GetText();
    words->GetRect()->SetAnchoredPosition(OffStage);
    Avatar->GetRect()->SetAnchoredPosition(OffStage);
    // Joins the arrow's fade, and the portrait follows once the words are in place.
    sequence.With(UiTween::Fade(words, 1, 0.2f))
        .With(UiTween::SlideX(words->GetRect(), SpeechX, 0.2f))
        .Then(UiTween::Fade(Avatar, 1, 0.13f))
        .With(UiTween::SlideX(Avatar->GetRect(), AvatarX, 0.13f));
}

void GuideCaption::ShowLine(const std::string& text, const Callback<>& whenUp) {
    const Tween sequence = Begin(0.2f, whenUp);
    Line->UpdateValue(text);
    const Ref<Node> node = Line->GetNode();
    node->SetLocalScale(0.8f);
    PopBack(node, sequence.With(Tween::Scale(node, 1.1f, 0.2f)).With(UiTween::Fade(Line->GetText(), 1, 0.2f)));
}

void GuideCaption::Hide() {
    entrance.Kill();
    // The hop loops endlessly, so it has to be stopped explicitly.
    ArrowAnim.Kill();
    GetNode()->SetActive(false);
}

void GuideCaption::SetSpeaker(const Shared<Sprite>& portrait) {
    Icon->SetSprite(portrait);
    Avatar->SetSprite(portrait);
}

// A screen narrower than the band shrinks it whole; a wider one only widens it, so that it stays as high as on any
// other screen and clear of what stands above it.
void GuideCaption::OnAfterFrame() {
    Rect& band = *Get<Rect>();
    const float room = band.ParentRect()->Width();
    // A room of 1440 gives a scale of 0.75 and a width of 1920; a room of 2400 gives 1 and 2400.
    const float scale = std::min(1.0F, room / BandWidth);
    GetNode()->SetLocalScale(scale);
    band.SetWidth(room / scale);
}
