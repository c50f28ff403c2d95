/*
 * Turns the text of a colour into a paint. The palette file is loaded on first use into a map of
 * names and an array of slot colours, and `Read` looks in that map before it parses a colour code.
 * The paint of a slot holds the slot's number and a white tint, so its colour has to come from the
 * slots when it is drawn.
 */
#include "engine/render/Palette.h"

#include "engine/core/strings/TextForm.h"
#include "engine/core/strings/Xml.h"

#include <map>

namespace {

struct Colors {
    std::map<std::string, Paint, std::less<>> Named;
    Palette::Slots Slots;
};

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Colors Load() {
    Colors colors;
    // Slots without an entry stay white, and so does slot 0 because numbering starts at 1; a fixed
    // tint multiplied by it is unchanged.
    colors.Slots.fill(Vec4(1));
    std::uint8_t nextSlot = 1;
    for (const XmlElement& entry : XmlElement::Load("models/palette.xml").Children) {
        entry.AllowOnly({"name", "value"});
        const Vec4 value = ToVector(entry.Get<Color>("value"));
        if (entry.Tag == "Color") {
            colors.Named[entry.Get("name")] = {.Tint = value};
        } else if (entry.Tag == "Slot" && nextSlot < Palette::SlotCount) {
            colors.Slots.at(nextSlot) = value;
            colors.Named[entry.Get("name")] = {.Slot = nextSlot++};
        } else {
            entry.Fail("expected a Color, or a Slot while there are any left");
        }
    }
    return colors;
}

const Colors& All() {
    static const Colors colors = Load();
    return colors;
}

} // namespace

Paint Palette::Read(std::string_view text) {
    // Splitting at the last star lets factors chain: "#ffffff*0.5*0.5" reads "#ffffff*0.5" first
    // and shades that again, to 0.25. Alpha is kept.
    if (const std::size_t star = text.rfind('*'); star != std::string_view::npos) {
        return Read(text.substr(0, star)).Shaded(Parse<float>(text.substr(star + 1)));
    }
    if (const auto named = All().Named.find(text); named != All().Named.end()) {
        return named->second;
    }
    return {.Tint = ToVector(TextForm<Color>::Read(text))};
}

const Palette::Slots& Palette::DefaultSlots() {
    return All().Slots;
}
