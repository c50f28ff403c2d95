#pragma once

#include "engine/render/TriangleList.h"
#include "engine/ui/draw/Atlas.h"

#include <array>

/// Turns the pictures of one canvas into triangles. It clips them itself, so that clipping costs no draw call.
class Painter {
public:
    /// What a node takes over from those above it.
    struct Pen {
        Mat4 ToCanvas{1};
        /// In canvas units.
        Bounds Clip{Vec2(-1e9F), Vec2(1e9F)};
        float Alpha = 1;
        bool Grey = false;
        /// Multiplies every colour drawn.
        Color Tint;
    };

    struct Ink {
        Color Tint;
        bool Grey = false;
        bool Glow = false;
    };

    struct Corner {
        Vec2 Position{0};
        Vec2 Uv{0};
    };

    /// `pixelOrigin` is a point of the canvas that lies on a corner of a screen pixel; none if the canvas has no
    /// fixed relation to the pixels.
    Painter(TriangleList& target, float pixelsPerUnit, std::optional<Vec2> pixelOrigin);

    /// How many pixels one of the current node's units deserves. It moves in coarse steps with the node's scale, so
    /// that an animation does not have its pictures drawn afresh in every frame.
    float Detail() const;

    /// The nearest point of the current node that lies on a corner of a pixel, if the node is not turned or scaled.
    Vec2 Snapped(Vec2 point) const;

    bool IsVisible(const Bounds& area) const;

    void Use(const Shared<Material>& material, const Ink& ink);
    void Quad(const Shared<Texture>& texture, const Bounds& area, const Bounds& uv);
    /// The corners run round a convex shape; at most `MostCorners` of them.
    void Polygon(const Shared<Texture>& texture, std::span<const Corner> corners);

    static constexpr size_t MostCorners = 4;

    Pen Current;

private:
    TriangleList& list;
    float scale;
    std::optional<Vec2> origin;
    FlatVertex inked;
};
