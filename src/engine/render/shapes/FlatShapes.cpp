/*
 * Turns the attributes of a shape element into faces: a box with a tapering top, an outline given
 * thickness, and a four-cornered sheet that can bulge. Box and Prism hand over single faces, wound
 * anticlockwise as seen from outside, while Sheet describes a grid through a function for its
 * corners. Prism first brings its outline into anticlockwise order, since both the ear cutting and
 * the rim rely on it.
 */
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/render/shapes/ShapeElement.h"
#include "engine/render/shapes/Shapes.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>

namespace {

using Triangle = std::array<glm::vec2, 3>;

/// Positive when the path from `a` through `b` to `c` turns left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, and three points in a
    // line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const Triangle& ear, const std::vector<glm::vec2>& outline) {
    const auto isInside = [&](glm::vec2 point) {
        // Points equal to a corner of the ear are passed over, or its own corners would block it.
        // A point on an edge counts as inside.
        return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point) >= 0 &&
               Turn(ear[1], ear[2], point) >= 0 && Turn(ear[2], ear[0], point) >= 0;
    };
    // A turn of 0 is accepted too, so that points in a straight line can be cut away.
    return Turn(ear[0], ear[1], ear[2]) >= 0 && std::ranges::none_of(outline, isInside);
}

/// Cuts an anticlockwise outline into triangles; an outline that crosses itself is only partly filled.
std::vector<Triangle> Triangulate(std::vector<glm::vec2> outline) {
    std::vector<Triangle> triangles;
    // Each cut can make an ear of a neighbour, so the search starts again from 0. It ends with two
    // points left, or after a full round without an ear. A square gives two triangles: its first
    // corner is cut off, then the remaining three form the second.
    for (std::size_t i = 0; outline.size() > 2 && i < outline.size();) {
        const std::size_t count = outline.size();
        const Triangle ear = {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        if (IsEar(ear, outline)) {
            triangles.push_back(ear);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

std::vector<glm::vec2> Anticlockwise(std::vector<glm::vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // The fan from the first point adds up to twice the signed area, also for hollow outlines,
        // where parts cancel out. A clockwise unit square gives -2 and is reversed.
        area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

/// Top left, top right, bottom right, bottom left.
std::vector<glm::vec3> SheetCorners(const ShapeElement& element) {
    if (element.Has("corners")) {
        return element.Points<3>("corners", 4);
    }
    const glm::vec2 half = glm::vec2(element.Vector("size", glm::vec3(1))) / 2.0f;
    return {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}};
}

} // namespace

void Shapes::Box(const ShapeElement& element, MeshBuilder& builder) {
    const glm::vec3 half = element.Vector("size", glm::vec3(1)) / 2.0f;
    const glm::vec2 taper = element.Vector("taper", glm::vec3(1));
    const Paint paint = builder.Current.Color;
    const auto corner = [&](int level, int side) {
        constexpr glm::vec2 Rim[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        // Taper narrows the upper rim alone, x by its first number and z by its second. With size
        // 2 and taper 0.5 the first corner goes from (-1, -1, 1) below to (-0.5, 1, 0.5) above.
        // The remainder lets side 4 close the ring.
        const glm::vec2 place = Rim[side % 4] * (level == 0 ? glm::vec2(1) : taper);
        return half * glm::vec3(place.x, level == 0 ? -1 : 1, place.y);
    };
    for (int side = 0; side < 4; ++side) {
        builder.Face({corner(0, side), corner(0, side + 1), corner(1, side + 1), corner(1, side)}, paint);
    }
    builder.Face({corner(1, 0), corner(1, 1), corner(1, 2), corner(1, 3)}, element.Color("top", paint));
    // The order runs backwards compared with the top, so that this face looks down.
    builder.Face({corner(0, 3), corner(0, 2), corner(0, 1), corner(0, 0)}, paint);
}

void Shapes::Prism(const ShapeElement& element, MeshBuilder& builder) {
    const std::vector<glm::vec2> outline = Anticlockwise(element.Points<2>("outline", 3));
    const float half = element.Number("depth", 0) / 2;
    const Paint paint = builder.Current.Color;
    for (const Triangle& triangle : Triangulate(outline)) {
        builder.Face({{triangle[0], half}, {triangle[1], half}, {triangle[2], half}}, paint);
        // Without depth the back would coincide with the front, so it is left out.
        if (half > 0) {
            builder.Face({{triangle[2], -half}, {triangle[1], -half}, {triangle[0], -half}}, paint);
        }
    }
    const Paint rim = element.Color("rim", paint);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 from = outline[i];
        const glm::vec2 to = outline[(i + 1) % outline.size()];
        builder.Face({{from, -half}, {to, -half}, {to, half}, {from, half}}, rim);
    }
}

void Shapes::Sheet(const ShapeElement& element, MeshBuilder& builder) {
    const std::vector<glm::vec3> corners = SheetCorners(element);
    const int rows = element.Count("rows", 1);
    const int columns = element.Count("columns", 1);
    const float belly = element.Number("belly", 0);
    const float arch = element.Number("arch", 0);
    const float ragged = element.Number("ragged", 0);
    const float breathe = element.Number("breathe", 0);
    const float flutter = element.Number("flutter", 0);
    const float picture = element.Number("picture", 1);
    const glm::vec2 pictureAt = element.Vector("pictureAt", glm::vec3(0.5f));

    // Opposite edges are averaged, so that a sheet with uneven corners still has one width, one
    // height and one front.
    const glm::vec3 across = (corners[1] - corners[0] + corners[2] - corners[3]) / 2.0f;
    const glm::vec3 down = (corners[3] - corners[0] + corners[2] - corners[1]) / 2.0f;
    const glm::vec3 front = glm::normalize(glm::cross(down, across));
    const glm::vec2 extent(glm::length(across), glm::length(down));
    const auto flatAt = [&](glm::vec2 place) {
        return glm::mix(glm::mix(corners[0], corners[1], place.x), glm::mix(corners[3], corners[2], place.x), place.y);
    };
    const auto uvAt = [&](glm::vec2 place) {
        if (!element.Has("picture")) {
            return place;
        }
        // Square and undistorted, whatever the sheet's outline.
        const glm::vec3 offset = flatAt(place) - flatAt(pictureAt);
        // The dot products divided by the extent are distances along the sheet in units of length.
        // Dividing by `picture` times the shorter side makes the picture a square: on a 4 by 2
        // sheet with picture 0.5 it is 1 unit wide, and half a unit right of `pictureAt` u is 1.
        const glm::vec2 onSheet = glm::vec2(glm::dot(offset, across), glm::dot(offset, down)) / extent;
        return picture > 0 ? onSheet / (picture * std::min(extent.x, extent.y)) + 0.5f : glm::vec2(-1);
    };
    const auto cornerAt = [&](int row, int column) {
        // Row 0 is the lower edge, where place.y is 1; the last row is the upper edge, where it is
        // 0.
        glm::vec2 place = glm::vec2(column, rows - row) / glm::vec2(columns, rows);
        if (row == 0 && column % 2 == 1) {
            place.y -= ragged * (0.5f + 0.5f * MeshBuilder::Noise(flatAt(place))) / static_cast<float>(rows);
        }
        const float middle = glm::sin(place.x * glm::pi<float>());
        const float width = glm::distance(flatAt({0, place.y}), flatAt({1, place.y})) / extent.x;
        // The bulge is 0 at the upper edge, fullest about 0.61 of the way down, and still about
        // half at the lower edge. At the sides it keeps 0.45 of its strength.
        const float swell = glm::sin(place.y * glm::pi<float>() * 0.82f) * (0.45f + 0.55f * middle * width);
        // Raises the middle of the lower edge by `arch` times the height; the upper edge and the
        // sides stay put.
        const glm::vec3 lift = -down * arch * middle * place.y * place.y;
        return MeshBuilder::Corner{.Position = flatAt(place) + front * belly * swell + lift,
                                   .Uv = uvAt(place),
                                   .Sway = breathe * swell + flutter * place.x};
    };
    builder.Grid(rows, columns, cornerAt, element.Pattern(builder.Current.Color));
}
