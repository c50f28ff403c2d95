/*
 * Carries quads and small convex polygons from a node's space to the canvas, cuts them at the clip
 * and appends them to the triangle list as fans. `Current` is read afresh in each call, so it has
 * to describe the node before anything is drawn. `Use` mixes the ink with `Current` into `inked`,
 * which `Polygon` copies into every vertex; it therefore comes before the shapes it colours, and
 * again once the tint, alpha or grey of `Current` has changed.
 */
#include "engine/ui/draw/Painter.h"

namespace {

/// Each side of the clip can add one corner.
constexpr size_t MostClippedCorners = Painter::MostCorners + 4;
// Each triangle starts at corner 0, so a convex shape of n corners takes the first (n - 2) * 3
// entries: 6 for a quad, all 18 for eight corners.
constexpr std::array<uint32_t, (MostClippedCorners - 2) * 3> Fan = {0, 1, 2, 0, 2, 3, 0, 3, 4,
                                                                    0, 4, 5, 0, 5, 6, 0, 6, 7};
/// A node may grow this much before its pictures are drawn with more pixels.
constexpr float ScaleTolerance = 1.4F;
constexpr float MostMagnification = 4;

struct Shape {
    std::array<Painter::Corner, MostClippedCorners> Corners;
    size_t Count = 0;

    void Add(const Painter::Corner& corner) {
        if (Count < Corners.size()) {
            Corners[Count++] = corner;
        }
    }
};

/// Keeps the part whose coordinate on `axis` is beyond `limit`, in the direction of `sign`.
Shape Cut(const Shape& shape, int axis, float limit, float sign) {
    Shape kept;
    // The last edge closes back to the first corner, and what is kept stays in order round the
    // shape, as the fan needs. A corner exactly on the limit is kept.
    for (size_t i = 0; i < shape.Count; ++i) {
        const Painter::Corner& from = shape.Corners[i];
        const Painter::Corner& to = shape.Corners[(i + 1) % shape.Count];
        const float fromDepth = (from.Position[axis] - limit) * sign;
        const float toDepth = (to.Position[axis] - limit) * sign;
        if (fromDepth >= 0) {
            kept.Add(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // One depth is negative and the other is not, so the divisor is never zero. From depth
            // 3 to -1, t is 3 / 4.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t)});
        }
    }
    return kept;
}

Shape Clipped(Shape shape, const Bounds& clip) {
    for (const int axis : {0, 1}) {
        shape = Cut(Cut(shape, axis, clip.Min[axis], 1), axis, clip.Max[axis], -1);
    }
    return shape;
}

} // namespace

Painter::Painter(TriangleList& target, float pixelsPerUnit, std::optional<Vec2> pixelOrigin)
    : list(target), scale(pixelsPerUnit), origin(pixelOrigin) {}

float Painter::Detail() const {
    const float nodeScale = std::max(glm::length(Vec2(Current.ToCanvas[0])), glm::length(Vec2(Current.ToCanvas[1])));
    float magnification = 1;
    // A node scale of 1.5 exceeds 1.4 and gives 2; a scale of 3 also exceeds 2.8 and gives 4.
    // Nodes that are scaled down stay at 1.
    while (nodeScale > magnification * ScaleTolerance && magnification < MostMagnification) {
        magnification *= 2;
    }
    return scale * magnification;
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Mat4& matrix = Current.ToCanvas;
    if (!origin || matrix[0][0] != 1 || matrix[1][1] != 1) {
        return point;
    }
    // Rounds the distance from the pixel origin, then takes the shift off again. With scale 2 and
    // shift 0.3, point 1 becomes floor(3.1) / 2 - 0.3 = 1.2, which lies 3 whole pixels from the
    // origin.
    const Vec2 shift = Vec2(matrix[3]) - *origin;
    return glm::floor((point + shift) * scale + 0.5F) / scale - shift;
}

bool Painter::IsVisible(const Bounds& area) const {
    return !area.Transformed(Current.ToCanvas).Intersection(Current.Clip).IsEmpty();
}

void Painter::Use(const Shared<Material>& material, const Ink& ink) {
    constexpr uint8_t Full = 255;
    list.SetMaterial(material);
    const Color tinted = ink.Tint * Current.Tint;
    const Vec4 tint(tinted.r, tinted.g, tinted.b, tinted.a * Current.Alpha);
    // The clamp keeps bright tints within a byte, and the added half rounds to the nearest step.
    inked.Tint = glm::clamp(tint, 0.0F, 1.0F) * static_cast<float>(Full) + 0.5F;
    inked.Grey = ink.Grey || Current.Grey ? Full : 0;
    inked.Glow = ink.Glow ? Full : 0;
}

void Painter::Quad(const Shared<Texture>& texture, const Bounds& area, const Bounds& uv) {
    if (area.IsEmpty()) {
        return;
    }
    const std::array<Corner, 4> corners = {{{area.Min, uv.Min},
                                            {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}},
                                            {area.Max, uv.Max},
                                            {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}}}};
    Polygon(texture, corners);
}

void Painter::Polygon(const Shared<Texture>& texture, std::span<const Corner> corners) {
    const Mat4& matrix = Current.ToCanvas;
    Shape shape;
    bool inside = true;
    for (const Corner& corner : corners) {
        const Vec2 position =
            Vec2(matrix[0]) * corner.Position.x + Vec2(matrix[1]) * corner.Position.y + Vec2(matrix[3]);
        inside = inside && Current.Clip.Contains(position);
        shape.Add({position, corner.Uv});
    }
    // The clip is a rectangle, so a convex shape with all its corners inside needs no cutting.
    if (!inside) {
        shape = Clipped(shape, Current.Clip);
    }
    if (shape.Count < 3) {
        return;
    }
    std::array<FlatVertex, MostClippedCorners> vertices;
    for (size_t i = 0; i < shape.Count; ++i) {
        vertices[i] = inked;
        vertices[i].Position = Vec3(shape.Corners[i].Position, 0);
        vertices[i].Uv = shape.Corners[i].Uv;
    }
    // Set only now, so that a shape that is clipped away leaves the list untouched.
    list.SetTexture(texture);
    list.Add(std::span(vertices).first(shape.Count), std::span(Fan).first((shape.Count - 2) * 3));
}
