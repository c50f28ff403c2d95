/*
 * Keeps a multisampled framebuffer at the wanted size and copies colours between framebuffers,
 * which turns its samples into plain pixels.
 */
#include "engine/render/gpu/Surface.h"

#include <GLES3/gl3.h>

namespace {

constexpr int Samples = 4;

void AttachStorage(GpuObject& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace

Surface SmoothSurface::Prepare(glm::ivec2 wanted) {
    // Storage is made anew just when the size changes. Otherwise nothing is bound here, so a
    // caller cannot count on this framebuffer being current.
    if (!frameBuffer.Exists() || size != wanted) {
        size = wanted;
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.Name());
        AttachStorage(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        AttachStorage(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    }
    return {.FrameBuffer = frameBuffer.Name(), .Size = size};
}

void CopySurface(const Surface& from, const Surface& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.FrameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.FrameBuffer);
    // GL resolves samples only between rectangles of equal size; depths are not copied.
    glBlitFramebuffer(0, 0, from.Size.x, from.Size.y, 0, 0, to.Size.x, to.Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, from.FrameBuffer);
}
