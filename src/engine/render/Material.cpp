/*
 * Reads material declarations and makes materials from them on demand. The first lookup loads
 * every file of the folder into one catalogue of XML elements. Find then turns an element into a
 * material when its name is first asked for, and hands out that same object from then on. A base
 * is itself looked up through Get, so making one material can make a chain of others first; the
 * catalogue is complete by then and does not change its keys, so references into it hold.
 */
#include "engine/render/Material.h"

#include "engine/core/files/Content.h"
#include "engine/core/strings/Xml.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace {

/// A material is made when it is first asked for, since its textures cost time and memory.
struct Declared {
    XmlElement Element;
    // Null until the first Find that succeeds.
    Shared<Material> Made;
    // Set when the making begins and not cleared, so it also marks a material whose making failed.
    bool IsBeingMade = false;
};

using Catalogue = std::map<std::string, Declared, std::less<>>;

void AddFile(Catalogue& catalogue, const std::string& file) {
    for (XmlElement& element : XmlElement::Load("materials/" + file + ".xml").Children) {
        const std::string name = element.Get("name");
        // Checked before the entry is written, since the assignment below would silently replace
        // the first declaration.
        if (catalogue.contains(name)) {
            element.Fail(fmt::format("{} is also declared at {}", name, catalogue.at(name).Element.Where));
        }
        catalogue[name].Element = std::move(element);
    }
}

Catalogue& All() {
    static Catalogue all = [] {
        Catalogue catalogue;
        for (const std::string& file : Content::List("materials", ".xml")) {
            // File by file, so that each is read in a step of its own and the materials of the
            // others are added separately.
            Contain(nullptr, "a material file", [&] { AddFile(catalogue, file); });
        }
        return catalogue;
    }();
    return all;
}

// Each attribute names a slot of the palette and gives the colour to put there; slots not named
// keep what the defaults or the base gave.
void Repaint(Palette::Slots& paints, const XmlElement& element) {
    try {
        for (const XmlAttribute& attribute : element.Attributes) {
            const std::uint8_t slot = Palette::Read(attribute.Name).Slot;
            if (slot == 0) {
                throw FormatError(attribute.Name + " is not a slot of the palette");
            }
            paints.at(slot) = Palette::Read(attribute.Value).Tint;
        }
    } catch (const FormatError& error) {
        // Raised again through the element, which knows where in the files it stands; the
        // palette's own message does not.
        element.Fail(error.what());
    }
}

/// One to four numbers; the missing ones are 0.
Vec4 ReadNumbers(const XmlElement& element, const std::string& name) {
    const std::vector<std::string> words = Words(element.Get(name));
    Vec4 numbers(0);
    for (int i = 0; i < std::ssize(words); ++i) {
        const std::optional<float> number = TryParse<float>(words[i]);
        // "0.5 2" gives (0.5, 2, 0, 0). A fifth word fails here at i = 4, before it could be
        // written past the end.
        if (!number || i >= Vec4::length()) {
            element.Fail(name + ": expected one to four numbers");
        }
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

Shared<Material> Material::Find(std::string_view name) {
    const auto found = All().find(name);
    if (found == All().end()) {
        return nullptr;
    }
    Declared& declared = found->second;
    if (!declared.Made) {
        // If A has the base B and B the base A, finding A marks A, reads B, which marks B and asks
        // for A again; A is marked but not made, so it fails here instead of recursing without
        // end. A material that failed once ends up here on each later request.
        if (std::exchange(declared.IsBeingMade, true)) {
            declared.Element.Fail("the material is broken, or is its own base");
        }
        declared.Made = Read(declared.Element);
    }
    return declared.Made;
}

Shared<Material> Material::Get(std::string_view name) {
    Shared<Material> material = Find(name);
    if (!material) {
        throw FormatError(fmt::format("there is no material \"{}\"", name));
    }
    return material;
}

std::vector<std::string> Material::AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, declared] : All()) {
        names.push_back(name);
    }
    return names;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto value = values.find(name);
    return value != values.end() ? value->second : Vec4(0);
}

Shared<Texture> Material::GetTexture(std::string_view name) const {
    const auto texture = textures.find(name);
    return texture != textures.end() ? texture->second : nullptr;
}

Shared<Material> Material::Read(const XmlElement& element) {
    element.AllowOnly(
        {"name", "base", "vertex", "fragment", "defines", "queue", "blended", "twoSided", "onTop", "hidden"});
    Material material;
    material.Paints = Palette::DefaultSlots();
    if (element.Find("base") != nullptr) {
        // Replaces everything set so far, the default paints included, with a copy of the base.
        // The base itself is shared and stays as it was.
        material = *element.Get<Shared<Material>>("base");
    }
    material.Name = element.Get("name");
    // From here on the present value is the fallback, so an attribute that is left out keeps what
    // the base or the defaults gave.
    material.Program.Vertex = element.Get("vertex", material.Program.Vertex);
    material.Program.Fragment = element.Get("fragment", material.Program.Fragment);
    material.Program.Defines = element.Get("defines", material.Program.Defines);
    material.Blended = element.Get("blended", material.Blended);
    // A material that blends but still has the solid queue moves from 2000 to 3000, unless it
    // names a queue itself. One whose base lies in the sky's queue stays at 2500.
    const bool becameBlended = material.Blended && material.Queue == SolidQueue;
    material.Queue = element.Get("queue", becameBlended ? BlendedQueue : material.Queue);
    material.TwoSided = element.Get("twoSided", material.TwoSided);
    material.OnTop = element.Get("onTop", material.OnTop);
    material.Hidden = element.Get("hidden", material.Hidden);
    // After the base has been copied, and in the order of the file, so a later value replaces an
    // earlier or inherited one of the same name.
    for (const XmlElement& child : element.Children) {
        material.ReadValues(child);
    }
    return material.Clone();
}

void Material::ReadValues(const XmlElement& element) {
    // Handled apart, as its attribute names are slots of the palette and not names of shader
    // values.
    if (element.Tag == "Paint") {
        Repaint(Paints, element);
        return;
    }
    for (const XmlAttribute& attribute : element.Attributes) {
        const std::string& name = attribute.Name;
        if (element.Tag == "Color") {
            SetColor(name, element.Get<Color>(name));
        } else if (element.Tag == "Number") {
            SetVector(name, ReadNumbers(element, name));
        } else if (element.Tag == "Texture") {
            SetTexture(name, element.Get<Shared<Texture>>(name));
        } else {
            element.Fail("expected Paint, Color, Number or Texture");
        }
    }
}
