#pragma once

#include "engine/core/maths/Math.h"

class Canvas;
class Rect;

/// Scales the full-screen pictures of the start-up scenes, keeping their shape.
namespace Backgrounds {

/// The picture should be 4:3, or it leaves bars on a tablet.
void SpanWidth(Rect& picture, const Canvas& canvas);
void Cover(Rect& picture, const Canvas& canvas);

} // namespace Backgrounds
