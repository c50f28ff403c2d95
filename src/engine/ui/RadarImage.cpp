/*
 * Paints a chart polygon as a fan of triangles round the rectangle's centre, one for each side.
 * Every corner takes the same texture point, so the sprite lends only its middle colour.
 */
#include "engine/ui/RadarImage.h"

#include "engine/scene/Register.h"
#include "engine/ui/draw/Painter.h"

REGISTER(RadarImage);

void RadarImage::Paint(Painter& painter, const Bounds& bounds) {
    if (!GetSprite() || Corners < 3) {
        return;
    }
    painter.Use(GetMaterial(), {GetColor(), Grey, Glow});
    const Atlas::Cell& cell = GetSprite()->CellAt(Vec2(painter.Detail()));
    const Vec2 uv = cell.Uv.Center();
    const Vec2 centre = bounds.Center();
    const Vec2 radius = bounds.Size() / 2.0F;
    const auto cornerAt = [&](int index) {
        const float share = index < std::ssize(Distances) ? Distances[index] : 0;
        // Sine for x and cosine for y start at the top: corner 1 of 4 points right.
        const float turn = static_cast<float>(index) / static_cast<float>(Corners) * 2 * Pi;
        return Painter::Corner{centre + Vec2(std::sin(turn), std::cos(turn)) * radius * share, uv};
    };
    for (int index = 0; index < Corners; ++index) {
        // The remainder closes the fan, joining the last corner to the first.
        painter.Polygon(cell.Page,
                        std::array{Painter::Corner{centre, uv}, cornerAt(index), cornerAt((index + 1) % Corners)});
    }
}
