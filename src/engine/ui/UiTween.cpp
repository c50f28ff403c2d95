/*
 * Builds tweens for interface values by handing Tween::To a target, a function that reads the
 * current value, one that writes each new value, the end value and the duration. The lambdas
 * capture by value, so they keep their own copies of the references after the function returns. No
 * tween is stored here; the caller gets it.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"

Tween UiTween::Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Tween::To(
        graphic, [=] { return graphic->Alpha(); }, [=](float now) { graphic->SetAlpha(now); }, alpha, seconds);
}

Tween UiTween::Fade(const Ref<AlphaGroup>& group, float alpha, float seconds) {
    // The group's alpha is a plain field, so it is read and written directly, without a setter.
    return Tween::To(group, [=] { return group->Alpha; }, [=](float now) { group->Alpha = now; }, alpha, seconds);
}

Tween UiTween::Tint(const Ref<Graphic>& graphic, const Color& color, float seconds) {
    return Tween::To(
        graphic, [=] { return graphic->GetColor(); }, [=](const Color& now) { graphic->SetColor(now); }, color,
        seconds);
}

Tween UiTween::Fill(const Ref<Image>& image, float fill, float seconds) {
    return Tween::To(image, [=] { return image->Fill(); }, [=](float now) { image->SetFill(now); }, fill, seconds);
}

Tween UiTween::Slide(const Ref<Rect>& rect, Vec2 position, float seconds) {
    return Tween::To(
        rect->GetNode(), [=] { return rect->AnchoredPosition(); }, [=](Vec2 now) { rect->SetAnchoredPosition(now); },
        position, seconds);
}

Tween UiTween::SlideX(const Ref<Rect>& rect, float x, float seconds) {
    // Only x goes through this tween, whereas Slide writes both coordinates on each step and would
    // overwrite a y that something else moves.
    return Tween::To(
        rect->GetNode(), [=] { return rect->AnchoredPosition().x; }, [=](float now) { rect->SetAnchoredX(now); }, x,
        seconds);
}

Tween UiTween::SlideY(const Ref<Rect>& rect, float y, float seconds) {
    return Tween::To(
        rect->GetNode(), [=] { return rect->AnchoredPosition().y; }, [=](float now) { rect->SetAnchoredY(now); }, y,
        seconds);
}

Tween UiTween::Resize(const Ref<Rect>& rect, Vec2 size, float seconds) {
    return Tween::To(
        rect->GetNode(), [=] { return rect->Size(); }, [=](Vec2 now) { rect->SetSize(now); }, size, seconds);
}
