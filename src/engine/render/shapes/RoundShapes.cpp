/*
 * Builds lathes, balls and tubes by describing each as a grid of corners that MeshBuilder turns
 * into faces. Lathe and Ball differ only in where their profile comes from and share Revolve,
 * while Tube sets rings of corners along a path and closes the ends with caps. Columns run round
 * the shape and rows along it, in the order that makes the faces look outward.
 */
#include "engine/render/shapes/Curve.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/render/shapes/ShapeElement.h"
#include "engine/render/shapes/Shapes.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace {

/// A face whose normal rises less than this is a cliff.
constexpr float SteepestSlope = 0.52f;

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// As `MeshBuilder::Grid`, but with each quad broken into two facets, the steep ones painted as `cliff` says.
void AddFacets(const ShapeElement& element, MeshBuilder& builder, glm::ivec2 size,
               const MeshBuilder::CornerAt& cornerAt) {
    const MeshBuilder::PaintAt paintAt = element.Pattern(builder.Current.Color);
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            const MeshBuilder::Corner quad[] = {cornerAt(row, column), cornerAt(row, column + 1),
                                                cornerAt(row + 1, column + 1), cornerAt(row + 1, column)};
            // Neighbouring quads fold along opposite diagonals: fold 0 gives the corners 0, 1, 2
            // and 2, 3, 0, fold 1 gives 1, 2, 3 and 3, 0, 1.
            const int fold = (row + column) % 2;
            for (const int first : {fold, fold + 2}) {
                const MeshBuilder::Corner facet[] = {quad[first], quad[(first + 1) % 4], quad[(first + 2) % 4]};
                const Paint paint = paintAt(row, column);
                // Measured before the pen's transform, so turning the shape does not change which
                // facets are cliffs. Facets that face down count as steep too.
                const bool isSteep = MeshBuilder::NormalOf(facet).y < SteepestSlope;
                builder.Face(facet, isSteep ? element.Color("cliff", paint) : paint);
            }
        }
    }
}

/// Turns (radius, height) points round the y axis.
void Revolve(const ShapeElement& element, MeshBuilder& builder, const std::vector<glm::vec2>& profile) {
    const int rows = static_cast<int>(profile.size()) - 1;
    const int sides = element.Count("sides", 8);
    const float arc = glm::radians(element.Number("arc", 360));
    // Giving "arc" at all, even as 360, makes an open shape.
    const bool isClosed = !element.Has("arc");
    const Curve<float> outline(element.Numbers("outline", {1}), true);
    const Curve<float> rough(element.Numbers("rough", {0}));
    const std::vector<Paint> blend = element.Colors("blend", Paint());
    const glm::vec3 seed(element.Number("seed", 0));

    const auto cornerAt = [&](int row, int column) {
        const glm::vec2 uv(Fraction(column, sides), Fraction(row, rows));
        // The last column wraps to the first, so the seam closes exactly, while uv.x still runs on
        // to 1.
        const float around = isClosed ? Fraction(column % sides, sides) : uv.x;
        // A closed shape is turned by half a side, so that a flat side faces +z: four sides have
        // their corners at 45, 135, 225 and 315 degrees. An open arc is centred on +z, so 90
        // degrees run from -45 to 45.
        const float angle = isClosed ? (around + Fraction(1, 2 * sides)) * arc : (around - 0.5f) * arc;
        const float radius = profile[row].x * outline.At(around);
        glm::vec3 position(radius * glm::sin(angle), profile[row].y, radius * glm::cos(angle));
        const glm::vec3 place = position + seed;
        // The jolt depends only on the corner's place and the seed, so facets that share a corner
        // move it alike and the surface stays whole.
        const glm::vec3 jolt(MeshBuilder::Noise(place), MeshBuilder::Noise(place + 1.0f),
                             MeshBuilder::Noise(place + 2.0f));
        // Moves each axis by -1 to 1 times the roughness at this height; a negative roughness
        // counts as none.
        position += (jolt * 2.0f - 1.0f) * std::max(rough.At(uv.y), 0.0f);
        return MeshBuilder::Corner{.Position = position, .Uv = uv, .Tint = blend[row % blend.size()].Tint};
    };
    if (element.Has("rough")) {
        // Jolted quads are no longer flat, so each half needs a normal of its own.
        AddFacets(element, builder, {sides, rows}, cornerAt);
    } else {
        builder.Grid(rows, sides, cornerAt, element.Pattern(builder.Current.Color));
    }
}

struct TubeRing {
    glm::vec3 Centre;
    glm::vec3 Side;
    glm::vec3 Up;
};

/// Each ring's axes are carried on from the ring before, so that the tube does not twist.
std::vector<TubeRing> RingsAlong(const Curve<glm::vec3>& path, int steps) {
    constexpr float Reach = 0.01f;
    constexpr float NearlyUpright = 0.99f;
    std::vector<TubeRing> rings;
    for (int step = 0; step <= steps; ++step) {
        const float along = Fraction(step, steps);
        const glm::vec3 ahead = glm::normalize(path.At(along + Reach) - path.At(along - Reach));
        // A path that starts almost straight up would be nearly parallel to the y axis, and their
        // cross product too short to give a direction.
        const glm::vec3 firstUp = glm::abs(ahead.y) > NearlyUpright ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0);
        const glm::vec3 side =
            rings.empty() ? glm::cross(firstUp, ahead) : rings.back().Side - ahead * glm::dot(rings.back().Side, ahead);
        rings.push_back({path.At(along), glm::normalize(side), glm::cross(ahead, glm::normalize(side))});
    }
    return rings;
}

} // namespace

void Shapes::Lathe(const ShapeElement& element, MeshBuilder& builder) {
    Revolve(element, builder, element.Points<2>("profile", 2));
}

void Shapes::Ball(const ShapeElement& element, MeshBuilder& builder) {
    const float radius = element.Number("radius", 1);
    // With a single row there would be only the two poles and no surface.
    const int rows = std::max(element.Count("rows", 4), 2);
    // The profile runs from bottom to top, which makes the faces look outward. The poles are
    // written out with radius 0, as a computed sine of pi is not exactly 0 and their corners would
    // not merge.
    std::vector<glm::vec2> profile = {{0, -radius}};
    for (int row = 1; row < rows; ++row) {
        const float angle = glm::pi<float>() * Fraction(row, rows);
        profile.emplace_back(radius * glm::sin(angle), -radius * glm::cos(angle));
    }
    profile.emplace_back(0, radius);
    Revolve(element, builder, profile);
}

void Shapes::Tube(const ShapeElement& element, MeshBuilder& builder) {
    const std::vector<glm::vec3> path = element.Points<3>("path", 2);
    // Equal neighbours could leave the path without a direction there, and normalizing a zero
    // vector gives no usable axes.
    if (std::ranges::adjacent_find(path) != path.end()) {
        element.Fail("path: two points in a row are the same");
    }
    const int steps = element.Count("steps", static_cast<int>(path.size()) - 1);
    const int sides = element.Count("sides", 6);
    const float squash = element.Number("squash", 1);
    const float sway = element.Number("sway", 0);
    const Curve<float> radius(element.Numbers("radius", {1}));
    const std::vector<TubeRing> rings = RingsAlong(Curve(path), steps);

    const auto cornerAt = [&](int row, int column) {
        const glm::vec2 uv(Fraction(column, sides), Fraction(row, steps));
        const float angle = glm::two_pi<float>() * Fraction(column % sides, sides);
        const TubeRing& ring = rings[row];
        const glm::vec3 outward = ring.Side * glm::cos(angle) + ring.Up * glm::sin(angle) * squash;
        // Sway grows evenly along the tube, from 0 at the start to the full amount at the end.
        return MeshBuilder::Corner{
            .Position = ring.Centre + outward * std::max(radius.At(uv.y), 0.0f), .Uv = uv, .Sway = sway * uv.y};
    };
    const MeshBuilder::PaintAt paintAt = element.Pattern(builder.Current.Color);
    builder.Grid(steps, sides, cornerAt, paintAt);
    if (element.Flag("open", false)) {
        return;
    }
    std::vector<MeshBuilder::Corner> start;
    std::vector<MeshBuilder::Corner> end;
    for (int column = 0; column < sides; ++column) {
        // Runs backwards, so that this cap faces away from the tube: six sides give the columns 6
        // to 1, where 6 wraps to 0. A cap of radius 0 has no area and is dropped by Face.
        start.push_back(cornerAt(0, sides - column));
        end.push_back(cornerAt(steps, column));
    }
    builder.Face(start, paintAt(0, 0));
    builder.Face(end, element.Color("tip", paintAt(steps - 1, 0)));
}
