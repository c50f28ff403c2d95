#pragma once

#include "engine/render/TriangleList.h"
#include "engine/ui/RectPart.h"

class Camera;

enum class CanvasSpace {
    /// Over everything, and a node's world position is its place on the screen in pixels.
    Pixels,
    /// Filling the picture of a camera, over all else that this sees.
    Camera,
    /// Wherever its node is, at the size of its rectangle.
    World,
};
REFLECT_ENUM(CanvasSpace, Pixels, Camera, World);

/// The root of a tree of rectangles, which it draws in sibling order.
///
/// On the screen it is at least Rect::DesignSize, and wider or taller if the screen has another shape.
class Canvas : public RectPart {
public:
    /// The running canvases, the frontmost first.
    static std::vector<Ref<Canvas>> FrontToBack();

    /// Screen pixels to one canvas unit; 1 in the world.
    float ScaleFactor() const;

    Vec2 WorldToScreen(const Vec3& point) const;
    /// The point of the canvas's plane that shows there.
    Vec3 ScreenToWorld(Vec2 point) const;
    /// Whether it is drawn on the screen at all.
    bool IsSeen() const;

    CanvasSpace Space = CanvasSpace::Pixels;
    /// The camera of a camera canvas. A world canvas takes touches through it, or else through the main camera.
    Ref<Camera> Eye;
    /// How far ahead of its camera it lies.
    float Distance = 100;
    /// Among canvases of one space, the higher is in front.
    int Order = 0;
    /// Whether a world canvas goes behind solid things.
    bool HiddenBySolids = false;

    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop.
    static void LayOutAll();
    static void DrawAll();

private:
    REFLECT(Canvas, RectPart, Fields(Space, Distance, Order, HiddenBySolids), Optional(Eye), OwnsNode());

    void TakeRole(RectFamily& family) override;
    Ref<Camera> Viewer() const;
    Vec2 PixelSize() const;
    void FitToScreen();
    void Draw();

    TriangleList triangles;
};
