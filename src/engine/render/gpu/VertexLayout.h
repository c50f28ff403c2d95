#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

/// The vertex inputs of content/shaders/common.glsl.
namespace VertexLayout {

enum Input : GLuint { Position, Uv, Tint, Traits, Normal, PlaceX, PlaceY, PlaceZ, PlaceTint };

/// Feeds an input from the bound buffer. Bytes are read as fractions.
inline void Feed(GLuint input, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace VertexLayout
