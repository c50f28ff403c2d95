#pragma once

#include "engine/core/maths/Color.h"
#include "engine/tween/Tween.h"

class AlphaGroup;
class Graphic;
class Image;
class Rect;

/// Tweens of the interface. Those of a rectangle have its node as their target, like Tween::Move and Tween::Scale;
/// the others have the component.
namespace UiTween {

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Ref<AlphaGroup>& group, float alpha, float seconds);
Tween Tint(const Ref<Graphic>& graphic, const Color& color, float seconds);
Tween Fill(const Ref<Image>& image, float fill, float seconds);

/// To an anchored position.
Tween Slide(const Ref<Rect>& rect, Vec2 position, float seconds);
Tween SlideX(const Ref<Rect>& rect, float x, float seconds);
Tween SlideY(const Ref<Rect>& rect, float y, float seconds);
Tween Resize(const Ref<Rect>& rect, Vec2 size, float seconds);

} // namespace UiTween
