#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/Palette.h"

#include <glm/mat4x4.hpp>

#include <functional>
#include <map>
#include <span>
#include <string>

/// Gathers flat-shaded faces into the named meshes of one model.
class MeshBuilder {
public:
    /// Where and how faces are added. A shape hands it on to the shapes inside it.
    struct Pen {
        glm::mat4 Transform{1};
        std::string Mesh;
        Paint Color;
        float Glow = 0;
        float Shine = 0;
        /// By how much each face is darkened at most, at random.
        float Speckle = 0;
        /// Brightness rises from z at the model's height x to 1 at height y.
        glm::vec3 Shade{0, 1, 1};
        bool Detail = false;
        bool TwoSided = false;
        /// Lies outside the picture of a cloth material.
        bool Bare = false;
    };

    struct Corner {
        glm::vec3 Position{};
        glm::vec2 Uv{};
        float Sway = 0;
        glm::vec4 Tint{1};
    };

    using CornerAt = std::function<Corner(int row, int column)>;
    using PaintAt = std::function<Paint(int row, int column)>;

    /// A convex polygon that faces along cross(b - a, c - a). One without area is dropped.
    void Face(std::span<const Corner> corners, const Paint& paint);
    void Face(std::initializer_list<glm::vec3> points, const Paint& paint);
    /// `rows` x `columns` quads that face along cross(towards the next column, towards the next row).
    void Grid(int rows, int columns, const CornerAt& cornerAt, const PaintAt& paintAt);

    /// The unit normal of a polygon, or zero.
    static glm::vec3 NormalOf(std::span<const Corner> corners);
    /// From 0 to 1, and always the same for the same place.
    static float Noise(glm::vec3 place);

    Pen Current;
    std::map<std::string, MeshData> Meshes;

private:
    void AddPlaced(std::span<const Corner> corners, const Paint& paint);
};
