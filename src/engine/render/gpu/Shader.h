#pragma once

#include "engine/render/gpu/GpuObject.h"

#include <compare>
#include <string>
#include <vector>

class Material;

/// A linked pair of files from content/shaders, each of which follows common.glsl.
class Shader {
public:
    struct Source {
        std::string Vertex;
        std::string Fragment;
        /// Blank-separated names to define.
        std::string Defines;

        auto operator<=>(const Source&) const = default;
    };

    /// Where the uniform block `View` is bound.
    static constexpr unsigned ViewBinding = 0;

    static Shader& Find(const Source& source);

    explicit Shader(Source source) : source(std::move(source)) {}

    /// Makes it current with the material's values. False if it does not compile, which is logged once.
    /// "_MainTex" is always read from texture unit 0.
    bool Use(const Material& material);

private:
    struct Uniform {
        std::string Name;
        int Location = 0;
        unsigned Type = 0;
        int TextureUnit = 0;
    };

    void Link();
    void FindUniforms();

    Source source;
    GpuObject program{GpuObject::Kind::Program};
    std::vector<Uniform> uniforms;
    bool isLinked = false;
};
