/*
 * Fits the running canvases to the screen or a camera, paints their trees and submits the
 * triangles. LayOutAll runs before input and again before drawing; DrawAll fits each canvas once
 * more and then draws it. Draw has PaintTree walk the rectangles with a Painter whose pen carries
 * the inherited look, and the space decides where the result goes. The same space and camera also
 * decide how points convert between screen and world.
 */
#include "engine/ui/Canvas.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

REGISTER(Canvas);

namespace {

std::vector<Ref<Canvas>> runningCanvases;

// Also before input, so that a touch meets what the last frame's end or a resized window left.
const FrameSystem beforeInput(FramePhase::Input, &Canvas::LayOutAll, 50);
const FrameSystem beforeDrawing(FramePhase::Layout, &Canvas::LayOutAll);

// Paints a rectangle's own graphics, then its children over them. It changes the painter's current
// pen, so the caller has to set that again before the next sibling.
void PaintTree(const Rect& rect, Painter& painter) {
    const RectFamily& family = rect.Family();
    const Bounds bounds = rect.SettledBounds();
    Painter::Pen& pen = painter.Current;
    pen.Alpha *= family.Group != nullptr && family.Group->Enabled() ? family.Group->Alpha : 1;
    pen.Grey = pen.Grey || rect.Greyed;
    pen.Tint = pen.Tint * rect.Tinted;
    // Opacities multiply down the tree, so nothing below could show either.
    if (pen.Alpha <= 0) {
        return;
    }
    if (rect.PressScale != 1) {
        // Scales about the centre instead of the pivot: with the centre at x = 10 and a scale of
        // 0.9 the shift is 1, and 1 + 10 * 0.9 is 10 again.
        const Vec3 shift(bounds.Center() * (1 - rect.PressScale), 0);
        pen.ToCanvas = glm::scale(glm::translate(pen.ToCanvas, shift), Vec3(rect.PressScale));
    }
    for (Graphic* graphic : family.Graphics) {
        if (graphic->Enabled() && graphic->Alpha() > 0) {
            graphic->Paint(painter, bounds);
        }
    }
    // Set after its own graphics are painted, so these are not cut by it, only what is below.
    if (rect.Clip) {
        pen.Clip = pen.Clip.Intersection(bounds.Transformed(pen.ToCanvas));
    }
    // Each child starts from this copy, or it would inherit the pose, opacity and clip of the
    // sibling before it.
    const Painter::Pen own = pen;
    for (const Rect* child : family.Children) {
        if (child->GetNode()->Active()) {
            pen = own;
            pen.ToCanvas = own.ToCanvas * child->LocalMatrix();
            PaintTree(*child, painter);
        }
    }
}

} // namespace

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    // Taken in reverse, so that after the stable sort the canvas enabled last is in front among
    // equals.
    std::vector<Ref<Canvas>> canvases(runningCanvases.rbegin(), runningCanvases.rend());
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        // Spaces rank in the order of the enum. Orders are negated because the highest comes
        // first.
        return std::tuple(canvas->Space, canvas->Eye ? -canvas->Eye->Order : 0, -canvas->Order);
    });
    return canvases;
}

float Canvas::ScaleFactor() const {
    // The smaller ratio keeps the whole design size in view: a window of 2400 by 1080 gives 1.25
    // and 1, so the factor is 1 and the canvas becomes 2400 units wide.
    const Vec2 scale = PixelSize() / Rect::DesignSize;
    return Space == CanvasSpace::World ? 1 : std::min(scale.x, scale.y);
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const {
    return Space == CanvasSpace::Pixels ? point : Viewer()->WorldToScreen(point);
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    if (Space == CanvasSpace::Pixels) {
        return {point, 0};
    }
    const auto sight = Viewer()->SightThrough(point);
    const Vec3 normal = GetNode()->Forward();
    // The distance along the line of sight at which it meets the canvas's plane.
    const float reach =
        SafeDivide(glm::dot(GetNode()->Position() - sight.Origin, normal), glm::dot(sight.Direction, normal));
    return sight.Origin + sight.Direction * reach;
}

bool Canvas::IsSeen() const {
    // A camera that draws into a target of its own does not count as the screen.
    return IsRunning() && (Space == CanvasSpace::Pixels || (Viewer() && Viewer()->IsRunning() && !Viewer()->Target));
}

void Canvas::OnEnable() {
    // A local static is initialised once, so DrawAll joins when the first canvas is enabled and
    // not again for later ones.
    [[maybe_unused]] static const bool drawsWithTheFrame = [] {
        Graphics::Collecting.Join(Object::Forever(), &Canvas::DrawAll);
        return true;
    }();
    runningCanvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, this);
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : runningCanvases) {
        canvas->FitToScreen();
    }
}

void Canvas::DrawAll() {
    for (const Ref<Canvas>& canvas : runningCanvases) {
        canvas->FitToScreen();
        canvas->Draw();
    }
}

void Canvas::TakeRole(RectFamily& family) {
    family.OwnCanvas = this;
}

Ref<Camera> Canvas::Viewer() const {
    return Eye ? Eye : Camera::Main();
}

Vec2 Canvas::PixelSize() const {
    // At least one pixel a side, since a window without area would make the scale 0, and
    // FitToScreen divides by it.
    return glm::max(Space == CanvasSpace::Camera && Eye ? Eye->PixelSize() : Window::Size(), 1);
}

void Canvas::FitToScreen() {
    const Ref<Rect> area = GetRect();
    Node& root = *GetNode();
    if (Space != CanvasSpace::World) {
        // Comes before the pose, because a camera canvas is scaled by the height that results from
        // it.
        area->SetSize(PixelSize() / ScaleFactor());
    }
    if (Space == CanvasSpace::Pixels) {
        root.SetPosition(Vec3(PixelSize() / 2.0F, 0));
        root.SetLocalScale(ScaleFactor());
    } else if (const Ref<Camera> camera = Space == CanvasSpace::Camera ? Viewer() : nullptr) {
        const Node& eye = *camera->GetNode();
        root.SetPosition(eye.Position() + eye.Forward() * Distance);
        root.SetRotation(eye.Rotation());
        // Makes the canvas's height in units span what the camera sees at that distance.
        root.SetLocalScale(camera->HeightAt(Distance) / area->Height());
    }
    area->Settle();
}

void Canvas::Draw() {
    const Rect& area = *GetRect();
    const Bounds bounds = area.SettledBounds();
    const bool onScreen = Space != CanvasSpace::World;
    triangles.Clear();
    triangles.ToWorld = GetNode()->WorldMatrix();
    Painter painter(triangles, ScaleFactor(), onScreen ? std::optional(bounds.Min) : std::nullopt);
    if (onScreen) {
        painter.Current.Clip = bounds;
    }
    PaintTree(area, painter);

    // A camera canvas without any camera is painted but not submitted.
    if (Space == CanvasSpace::Pixels) {
        Graphics::SubmitOverlay(triangles, Order);
    } else if (Space == CanvasSpace::World) {
        Graphics::SubmitToWorld(triangles, GetNode()->GetLayer(), Order, HiddenBySolids);
    } else if (Viewer()) {
        Graphics::SubmitToCamera(triangles, Viewer(), Order);
    }
}
