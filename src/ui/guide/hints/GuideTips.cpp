/*
 * Shows a line of advice with a picture for its topic and, if asked, a hand that keeps sliding
 * left or right.
 */
#include "ui/guide/hints/GuideTips.h"

#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(GuideTips);

namespace {

constexpr float SwipeLength = 500;
constexpr float SwipeSeconds = 1;

/// By topic.
constexpr std::array Pictures{"battle/sail", "battle/helm", "icons/search", "battle/cutlasses", "guide/flag"};

} // namespace

void GuideTips::Show(const std::string& text, Topic topic, Swipe swipe) {
    GetNode()->SetActive(true);
    Words->UpdateValue(text);
    // The topic is the index, so Pictures must keep the order of the enumerators.
    Picture->SetSprite(Sprite::Get(Pictures.at(static_cast<size_t>(topic))));
    // An endless slide from the previous tip would otherwise run on beside the new one.
    Tween::KillOf(Icon->GetNode());
    Icon->GetNode()->SetActive(swipe != Swipe::None);
    Arrow->SetActive(swipe != Swipe::None);
    if (swipe == Swipe::None) {
        return;
    }
    const float direction = swipe == Swipe::Left ? -1 : 1;
    Arrow->SetLocalScale({direction, 1, 1});
    // Each slide sets out from the middle, to -500 for a left swipe and 500 for a right one.
    Icon->SetAnchoredX(0);
    UiTween::SlideX(Icon, SwipeLength * direction, SwipeSeconds).SetLoops(Tween::Endless);
}

void GuideTips::Hide() {
    Tween::KillOf(Icon->GetNode());
    GetNode()->SetActive(false);
}
