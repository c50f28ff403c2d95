/*
 * Assembles the GLSL text of a shader pair from content files, links it on first use and loads a
 * material's values into it. Find keeps one Shader for each Source; its first Use goes through
 * Link, which attaches both stages and then lists the active uniforms. Later calls of Use walk
 * that list, so locations are asked of GL once, while the values are fetched from the material on
 * each call.
 */
#include "engine/render/gpu/Shader.h"

#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/core/strings/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>

namespace {

using Message = std::array<char, 2048>;

std::string ReadShaderFile(const std::string& name) {
    // A missing file becomes an #error line, so it fails in the compiler and is logged with the
    // file's name like any other mistake.
    return Content::Read("shaders/" + name).value_or("#error the file is missing\n");
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // GLSL ES wants #version ahead of everything else, so the defines and common.glsl are added
    // behind it.
    std::string text = stage == GL_VERTEX_SHADER ? "#version 300 es\n#define VERTEX\n" : "#version 300 es\n";
    for (const std::string& name : Words(defines)) {
        text += "#define " + name + "\n";
    }
    if (stage == GL_VERTEX_SHADER) {
        text += ReadShaderFile("common.glsl") + "#line 1\n" + ReadShaderFile(file);
    } else {
        text += ReadShaderFile("common.glsl") + "#define main ShadeInColour\n#line 1\n" + ReadShaderFile(file) +
                ReadShaderFile("drain.glsl");
    }

    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == 0) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("shaders/{}: {}", file, message.data());
    }
    glAttachShader(program, shader);
    // This just marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

void SetValue(GLint location, GLenum type, const Vec4& value) {
    switch (type) {
    case GL_FLOAT:
        return glUniform1fv(location, 1, &value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, &value.x);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, &value.x);
    default:
        return glUniform4fv(location, 1, &value.x);
    }
}

} // namespace

Shader& Shader::Find(const Source& source) {
    static std::map<Source, Shader> shaders;
    // try_emplace builds a Shader just for a new Source, and the nodes of a map do not move, so
    // references handed out earlier stay valid.
    return shaders.try_emplace(source, source).first->second;
}

bool Shader::Use(const Material& material) {
    if (!program.Exists()) {
        Link();
    }
    if (!isLinked) {
        return false;
    }
    glUseProgram(program.Name());
    for (const Uniform& uniform : uniforms) {
        if (uniform.Type == GL_SAMPLER_2D) {
            const Shared<Texture> texture = material.GetTexture(uniform.Name);
            (texture ? texture : Texture::White())->Bind(uniform.TextureUnit);
        } else if (uniform.Name == "Paints[0]") {
            // GL lists an array under the name of its first element. All slots go up in one call,
            // read from the first one onwards.
            glUniform4fv(uniform.Location, Palette::SlotCount, &material.Paints.front().x);
        } else {
            SetValue(uniform.Location, uniform.Type, material.GetVector(uniform.Name));
        }
    }
    return true;
}

void Shader::Link() {
    const GLuint name = program.Name();
    AttachStage(name, GL_VERTEX_SHADER, source.Vertex + ".vert", source.Defines);
    AttachStage(name, GL_FRAGMENT_SHADER, source.Fragment + ".frag", source.Defines);
    glLinkProgram(name);
    GLint status = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &status);
    isLinked = status != 0;
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        Log::Error("shaders/{}.vert with {}.frag: {}", source.Vertex, source.Fragment, message.data());
        return;
    }
    if (const GLuint block = glGetUniformBlockIndex(name, "View"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(name, block, ViewBinding);
    }
    FindUniforms();
}

void Shader::FindUniforms() {
    const GLuint name = program.Name();
    // glUniform1i writes to the current program, so this one must be current before the units are
    // set.
    glUseProgram(name);
    uniforms.clear();
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    int lastUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        Message text{};
        GLint length = 0;
        Uniform uniform;
        glGetActiveUniform(name, index, text.size(), nullptr, &length, &uniform.Type, text.data());
        uniform.Name = text.data();
        uniform.Location = glGetUniformLocation(name, text.data());
        if (uniform.Type == GL_SAMPLER_2D) {
            // Unit 0 stays reserved even if the shader has no main texture; other samplers get 1,
            // 2 and so on in the order GL lists them.
            uniform.TextureUnit = uniform.Name == Material::MainTexture ? 0 : ++lastUnit;
            glUniform1i(uniform.Location, uniform.TextureUnit);
        }
        // The members of a block have no location.
        if (uniform.Location >= 0) {
            uniforms.push_back(uniform);
        }
    }
}
