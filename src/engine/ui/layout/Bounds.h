#pragma once

#include "engine/core/strings/TextForm.h"

/// Distances in from the four edges of a rectangle.
/// Written "all", "horizontal vertical" or "left top right bottom".
struct Edges {
    /// Left and bottom.
    Vec2 Low{0};
    /// Right and top.
    Vec2 High{0};

    Vec2 Total() const { return Low + High; }
    Edges operator*(float factor) const { return {Low * factor, High * factor}; }
    bool operator==(const Edges&) const = default;
};

/// An upright rectangle, y up.
struct Bounds {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0F; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    Bounds Inset(const Edges& edges) const { return {Min + edges.Low, Max - edges.High}; }
    Bounds Outset(const Edges& edges) const { return {Min - edges.Low, Max + edges.High}; }
    Bounds Intersection(const Bounds& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    /// The smallest upright rectangle round this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// A place in a rectangle, as fractions of its size from the bottom left.
/// Written "center", "top", "left", "bottom-right" and so on, or as two numbers.
struct Spot {
    Vec2 Fraction{0.5F};

    bool operator==(const Spot&) const = default;
};

template <>
struct TextForm<Edges> {
    static Edges Read(std::string_view text);
};

template <>
struct TextForm<Spot> {
    static Spot Read(std::string_view text);
};

template <>
struct TextForm<std::optional<Spot>> : TextForm<Spot> {};
