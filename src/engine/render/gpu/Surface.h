#pragma once

#include "engine/render/gpu/GpuObject.h"

#include <glm/vec2.hpp>

/// Where drawing goes.
struct Surface {
    /// 0 is the window.
    unsigned FrameBuffer = 0;
    glm::ivec2 Size{1};
    /// A texture is drawn upside down, so that its first row is its top as in any other texture.
    bool IsTexture = false;
};

/// A multisampled stand-in for the screen.
class SmoothSurface {
public:
    Surface Prepare(glm::ivec2 wanted);

private:
    GpuObject frameBuffer{GpuObject::Kind::FrameBuffer};
    GpuObject colors{GpuObject::Kind::RenderBuffer};
    GpuObject depths{GpuObject::Kind::RenderBuffer};
    glm::ivec2 size{0};
};

/// Copies the colours of one surface to another of its size, and leaves `from` the one that is drawn to.
void CopySurface(const Surface& from, const Surface& to);
