/*
 * Scales a picture evenly to the window, by its width or by the larger of both axes.
 */
#include "ui/startup/Backgrounds.h"

#include "engine/os/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace {

// A 960x720 picture in a 1920x1080 window at canvas scale 1 gives 2 and 1.5; Cover takes 2.
Vec2 ScalesToFill(Rect& picture, const Canvas& canvas) {
    return Vec2(Window::Size()) / picture.Size() / canvas.ScaleFactor();
}

} // namespace

void Backgrounds::SpanWidth(Rect& picture, const Canvas& canvas) {
    picture.GetNode()->SetLocalScale(ScalesToFill(picture, canvas).x);
}

void Backgrounds::Cover(Rect& picture, const Canvas& canvas) {
    const Vec2 scales = ScalesToFill(picture, canvas);
    picture.GetNode()->SetLocalScale(std::max(scales.x, scales.y));
}
