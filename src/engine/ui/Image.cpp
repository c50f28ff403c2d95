/*
 * Measures and paints a sprite in a rectangle. Paint leaves out what cannot be seen, then chooses
 * nine pieces for a sliced sprite with a straight fill, or one picture for all else. Both ways
 * work out the area the picture spans, bleed included, and let FilledPart and PaintPart cut it to
 * the fill. A round fill below 1 is built from triangles instead.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Register.h"
#include "engine/ui/draw/Painter.h"

REGISTER(Image);

namespace {

/// Draws what lies inside `shown` of a picture that spans `area`.
void PaintPart(Painter& painter, const Atlas::Cell& cell, const Bounds& area, const Bounds& uv, const Bounds& shown) {
    const Bounds part = area.Intersection(shown);
    if (!part.IsEmpty()) {
        // The texture is cut by the same fractions as the area, so a partly shown picture is
        // cropped and not squeezed: the left quarter of the area takes the left quarter of the uv.
        painter.Quad(cell.Page, part,
                     {uv.At((part.Min - area.Min) / area.Size()), uv.At((part.Max - area.Min) / area.Size())});
    }
}

/// The lines that cut an area into nine.
std::array<Vec2, 4> Cuts(const Bounds& area, const Edges& borders) {
    return {area.Min, area.Min + borders.Low, area.Max - borders.High, area.Max};
}

Bounds Piece(const std::array<Vec2, 4>& cuts, size_t column, size_t row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

} // namespace

float Image::NeededWidth() {
    if (!sprite) {
        return 0;
    }
    const Vec2 own = sprite->Size();
    const Extent height = GetRect()->HeightRule();
    // With a fixed height the width keeps the sprite's shape: 200 by 100 at a height of 50 needs
    // 100. A sliced sprite asks for its own width, since its middle can stretch.
    return height.How == Extent::Rule::Fixed && !sprite->IsSliced() ? height.Value * own.x / own.y : own.x;
}

float Image::NeededHeight(float width) {
    if (!sprite) {
        return 0;
    }
    const Vec2 own = sprite->Size();
    return sprite->IsSliced() ? own.y : width * own.y / own.x;
}

void Image::Paint(Painter& painter, const Bounds& bounds) {
    // The bleed is painted outside the rectangle, so it counts when deciding whether anything is
    // visible.
    if (!sprite || fill <= 0 || bounds.IsEmpty() || !painter.IsVisible(bounds.Outset(sprite->Bleed()))) {
        return;
    }
    painter.Use(GetMaterial(), {GetColor(), Grey, Glow});
    if (sprite->IsSliced() && !IsRadial()) {
        PaintSliced(painter, bounds);
    } else {
        PaintWhole(painter, bounds);
    }
}

Bounds Image::FilledPart(const Bounds& area) const {
    switch (Towards) {
    case FillDirection::Right:
        return {area.Min, area.At({fill, 1})};
    case FillDirection::Left:
        return {area.At({1 - fill, 0}), area.Max};
    case FillDirection::Up:
        return {area.Min, area.At({1, fill})};
    case FillDirection::Down:
        return {area.At({0, 1 - fill}), area.Max};
    // The round directions are cut by PaintSector, and come here only when the whole picture
    // shows.
    default:
        return area;
    }
}

void Image::PaintSliced(Painter& painter, const Bounds& bounds) const {
    // In a rectangle too small for them the borders shrink, both ways alike so that corners stay round.
    const Vec2 inner = glm::max(sprite->Slice().Total() - sprite->Bleed().Total(), Vec2(1));
    const Vec2 room = bounds.Size() / inner;
    // If the borders need 40 by 40 and the rectangle is 20 by 60, room is 0.5 and 1.5 and all
    // borders shrink to half. The 1 keeps them from growing.
    const float shrink = std::min({room.x, room.y, 1.0F});
    const Edges borders = sprite->Slice() * shrink;

    // A fill shorter than its two ends is cut off instead of squeezed.
    const Bounds whole = bounds.Outset(sprite->Bleed() * shrink);
    const Bounds shown = FilledPart(whole);
    // The nine pieces never span less than both borders. With a width of 100, borders of 10 and a
    // fill of 0.1 to the right, the area is 20 wide and `shown` cuts it at 10.
    const Bounds area{glm::min(shown.Min, whole.Max - borders.Total()),
                      glm::max(shown.Max, whole.Min + borders.Total())};

    const Atlas::Cell& cell = sprite->CellAt(Vec2(painter.Detail() * shrink));
    const Vec2 uvPerUnit = cell.Uv.Size() / sprite->WholeSize();
    // Cut at the unshrunk borders, because shrinking changes only the size on the canvas and not
    // which part of the picture is a corner.
    const auto uvCuts = Cuts(cell.Uv, {sprite->Slice().Low * uvPerUnit, sprite->Slice().High * uvPerUnit});
    const auto cuts = Cuts(area, borders);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            PaintPart(painter, cell, Piece(cuts, column, row), Piece(uvCuts, column, row), shown);
        }
    }
}

void Image::PaintWhole(Painter& painter, const Bounds& bounds) const {
    Vec2 scale = bounds.Size() / sprite->Size();
    if (Fit != ImageFit::Stretch) {
        scale = Vec2(Fit == ImageFit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
    }
    // Centred in the rectangle: Contain may leave room at two sides, and Cover may reach beyond
    // them.
    const Vec2 half = sprite->Size() * scale / 2.0F;
    const Bounds area = Bounds{bounds.Center() - half, bounds.Center() + half}.Outset(
        {sprite->Bleed().Low * scale, sprite->Bleed().High * scale});
    const Atlas::Cell& cell = sprite->CellAt(painter.Detail() * scale);
    if (IsRadial() && fill < 1) {
        PaintSector(painter, area, cell);
    } else {
        // Cover is cut to the rectangle, so its fill counts from the visible edge and its bleed
        // does not show.
        PaintPart(painter, cell, area, cell.Uv, FilledPart(Fit == ImageFit::Cover ? bounds : area));
    }
}

// One triangle for each eighth of the turn, from the centre to the rim of the square.
void Image::PaintSector(Painter& painter, const Bounds& area, const Atlas::Cell& cell) const {
    constexpr float Eighth = 1.0F / 8;
    const float sense = Towards == FillDirection::Clockwise ? 1 : -1;
    const auto corner = [&](Vec2 fraction) { return Painter::Corner{area.At(fraction), cell.Uv.At(fraction)}; };
    const auto onRim = [&](float turn) {
        const Vec2 direction(sense * std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
        // Dividing by the larger component pushes the direction out to the square: an eighth of a
        // turn has equal components and lands exactly on a corner. No triangle therefore has to
        // bend round one.
        return corner(0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // A fill of 0.3 gives three triangles, from 0, 0.125 and 0.25, the last ending at 0.3.
    for (int i = 0; static_cast<float>(i) * Eighth < fill; ++i) {
        const float from = static_cast<float>(i) * Eighth;
        painter.Polygon(cell.Page, std::array{corner(Vec2(0.5F)), onRim(from), onRim(std::min(from + Eighth, fill))});
    }
}
