/*
 * Times one fixed drawing that covers the whole picture. Seconds links the two shaders, makes a
 * colour buffer of its own to draw into, lets Bench::SecondsPer repeat the draw, and then deletes
 * what it made. It needs no window surface, but it changes the context's viewport, blending,
 * culling and bindings without restoring them.
 */
#include "bench/harness/ReferenceFrame.h"

#include "bench/harness/Bench.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// view without a vertex buffer. Across the visible part, Place runs from -60 to 60.
constexpr const char* VertexShader = R"(#version 300 es
out vec2 Place;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    Place = corner * 60.0;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// The slope is the derivative of the height, which gives the normal without sampling neighbours.
// Four waves of 0.25 keep the height within -1 to 1, so the colour mix stays within 0 to 1.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
in vec2 Place;
out vec4 Pixel;
const vec2 Waves[4] = vec2[](vec2(0.31, 0.12), vec2(-0.2, 0.43), vec2(0.77, -0.5), vec2(-1.1, -0.9));
void main() {
    float height = 0.0;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 4; ++i) {
        float phase = dot(Waves[i], Place);
        height += sin(phase) * 0.25;
        slope += Waves[i] * cos(phase) * 0.25;
    }
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 sun = normalize(vec3(0.4, 0.8, 0.3));
    vec3 toEye = normalize(vec3(-Place.x, 40.0, -Place.y));
    float highlight = pow(max(dot(normal, normalize(sun + toEye)), 0.0), 64.0);
    vec3 water = mix(vec3(0.04, 0.36, 0.54), vec3(0.18, 0.77, 0.78), height * 0.5 + 0.5);
    Pixel = vec4(water * (0.4 + 0.6 * max(dot(normal, sun), 0.0)) + highlight, 1.0);
})";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on until the program that it is attached to is
    // deleted.
    glDeleteShader(shader);
}

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    GLint isLinked = 0;
    // A shader that failed to compile also makes the link fail, so this one check covers both
    // stages.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == 0) {
        throw std::runtime_error("the reference frame needs an OpenGL ES 3 context");
    }
    return program;
}

} // namespace

double ReferenceFrame::Seconds() {
    const GLuint program = MakeProgram();
    GLuint colors = 0;
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Width, Height);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);

    glViewport(0, 0, Width, Height);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glUseProgram(program);
    const double seconds = Bench::SecondsPer([] {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Waits until the drawing is done. Without it, the time would be little more than that of
        // queueing the commands.
        glFinish();
    });

    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteRenderbuffers(1, &colors);
    glDeleteProgram(program);
    return seconds;
}
