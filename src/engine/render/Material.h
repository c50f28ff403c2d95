#pragma once

#include "engine/core/Shared.h"
#include "engine/core/strings/TextForm.h"
#include "engine/render/Palette.h"
#include "engine/render/gpu/Shader.h"

#include <map>

class Texture;
struct XmlElement;

/// A shader with its values: how something is drawn. The files of content/materials declare them by name.
///
/// A found material is shared by all who use it. Change a `Clone`, or `Renderer::OwnMaterial`.
class Material {
public:
    /// Lower queues are drawn first: the sea, the solids, the sky, what lies on the sea, and what is blended.
    enum Queues { SolidQueue = 2000, SkyQueue = 2500, BlendedQueue = 3000 };

    static constexpr std::string_view MainTexture = "_MainTex";

    /// Null if there is none of that name.
    static Shared<Material> Find(std::string_view name);
    /// Throws FormatError if there is none.
    static Shared<Material> Get(std::string_view name);
    static std::vector<std::string> AllNames();

    Shared<Material> Clone() const { return MakeShared<Material>(*this); }

    /// Whether the material declares, or has been given, a value or a texture of that name.
    bool Has(std::string_view name) const { return values.contains(name) || textures.contains(name); }

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value) { values[std::string(name)] = value; }
    void SetTexture(std::string_view name, const Shared<Texture>& texture) { textures[std::string(name)] = texture; }
    /// Slides "_MainTex" by that many of its own widths and heights.
    void SetTextureOffset(Vec2 offset) { SetVector("_MainTexOffset", Vec4(offset, 0, 0)); }

    /// Zero, or null, if it has none of that name.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Shared<Texture> GetTexture(std::string_view name) const;

    std::string Name;
    Shader::Source Program;
    Palette::Slots Paints{};
    int Queue = SolidQueue;
    /// Its shader gives premultiplied colours, which are laid over the picture and hide nothing drawn later.
    bool Blended = false;
    bool TwoSided = false;
    /// Shows through whatever is in front.
    bool OnTop = false;
    /// Draws nothing at all.
    bool Hidden = false;

private:
    static Shared<Material> Read(const XmlElement& element);
    void ReadValues(const XmlElement& element);

    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, Shared<Texture>, std::less<>> textures;
};

template <>
struct TextForm<Shared<Material>> {
    static Shared<Material> Read(std::string_view text) { return Material::Get(text); }
};
