#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

/// A corner of a mesh, as the vertex shaders read it.
struct MeshVertex {
    glm::vec3 Position{};
    glm::vec2 Uv{};
    glm::i8vec4 Normal{};
    glm::u8vec4 Tint{255};
    /// The palette slot whose colour multiplies `Tint`; slot 0 is white.
    std::uint8_t Slot = 0;
    /// How much of its colour it keeps in the shade.
    std::uint8_t Glow = 0;
    /// How far the wind moves it; 255 is one unit.
    std::uint8_t Sway = 0;
    std::uint8_t Shine = 0;
};

/// Triangles in main memory. Seen from outside, their corners run clockwise.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Triangles that are left out when the mesh is small on the screen.
    std::vector<std::uint32_t> DetailIndices;
};
