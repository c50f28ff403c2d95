#pragma once

#include "engine/scene/Node.h"

class Canvas;

/// On the main canvas: converts points and lengths between screen pixels and canvas units.
class CanvasUI : public Component {
public:
    static inline Ref<CanvasUI> Ins;

    /// The size that the interface is laid out for.
    float UIWidth() const;
    float UIHeight() const;

    Vec2 Screen2UIPoint(Vec2 point) const { return point / Scale(); }
    float Screen2UIWidth(float width) const { return width / Scale(); }
    float Screen2UIHeight(float height) const { return height / Scale(); }
    Vec2 UI2ScreenPoint(Vec2 point) const { return point * Scale(); }
    float UI2ScreenWidth(float width) const { return width * Scale(); }
    float UI2ScreenHeight(float height) const { return height * Scale(); }

    void OnCreate() override;

private:
    REFLECT(CanvasUI, Component, Requires(Canvas));

    float Scale() const;

    Ref<Canvas> cs;
};
