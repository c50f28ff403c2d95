/*
 * Loads theme.xml at the first lookup and answers from that palette from then on. Elements are
 * handled in document order, and each style is flattened as it is added: the attributes of its
 * bases are copied in, so a lookup has no chain to follow. The palette is constant once loaded, so
 * pointers to its styles stay valid until the program exits.
 */
#include "engine/core/files/Theme.h"

#include "engine/core/strings/TextForm.h"

#include <fmt/format.h>
#include <map>

namespace {

struct Palette {
    const std::vector<XmlAttribute>* FindStyle(std::string_view tag, std::string_view name) const {
        auto found = styles.find(fmt::format("{}.{}", tag, name));
        // A style made for the tag wins over one for any tag: for "Label" and "title" it tries
        // "Label.title", then ".title".
        if (found == styles.end()) {
            found = styles.find(fmt::format(".{}", name));
        }
        return found != styles.end() ? &found->second : nullptr;
    }

    void AddColor(const XmlElement& element) {
        const auto color = Color::FromHex(element.Get("value"));
        if (!color) {
            element.Fail("a colour's value is #rrggbb or #rrggbbaa");
        }
        colors[element.Get("name")] = *color;
    }

    void AddStyle(const XmlElement& element) {
        const auto tag = element.Get<std::string>("for", "");
        std::vector<XmlAttribute> attributes;
        // Bases are copied in the order they are named and the element's own attributes follow. An
        // attribute may thus occur twice, with the more specific value last, so the order must be
        // kept.
        for (const std::string& baseName : Words(element.Get<std::string>("base", ""))) {
            const auto* base = FindStyle(tag, baseName);
            if (base == nullptr) {
                element.Fail(fmt::format("no style \"{}\" above this one", baseName));
            }
            attributes.insert(attributes.end(), base->begin(), base->end());
        }
        for (const XmlAttribute& attribute : element.Attributes) {
            // These three describe the style itself and must not reach the elements that use it.
            if (attribute.Name != "name" && attribute.Name != "for" && attribute.Name != "base") {
                attributes.push_back(attribute);
            }
        }
        // A second style with the same tag and name replaces the first, but styles already built
        // on the first keep their copies.
        styles[fmt::format("{}.{}", tag, element.Get("name"))] = std::move(attributes);
    }

    // The transparent comparison lets FindColor search by string_view without building a string.
    std::map<std::string, Color, std::less<>> colors;
    /// By "Tag.name"; a style for any tag has no tag.
    std::map<std::string, std::vector<XmlAttribute>> styles;
};

Palette LoadPalette() {
    Palette palette;
    const XmlElement theme = XmlElement::Load("theme.xml");
    for (const XmlElement& element : theme.Children) {
        if (element.Tag == "Color") {
            palette.AddColor(element);
        } else if (element.Tag == "Style") {
            palette.AddStyle(element);
        } else {
            element.Fail("a theme holds <Color> and <Style> elements");
        }
    }
    return palette;
}

const Palette& ThePalette() {
    // If loading throws, the static stays unset and the next call loads again. Nothing called from
    // LoadPalette may come back here, as re-entering the initialisation is undefined behaviour.
    static const Palette palette = LoadPalette();
    return palette;
}

} // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    const auto& colors = ThePalette().colors;
    const auto found = colors.find(name);
    return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

Color Theme::GetColor(std::string_view name) {
    return TextForm<Color>::Read(name);
}

const std::vector<XmlAttribute>* Theme::FindStyle(std::string_view tag, std::string_view name) {
    return ThePalette().FindStyle(tag, name);
}
