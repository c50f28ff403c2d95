/*
 * Gives shapes typed access to the attributes of one XML element. Each value goes through Convert,
 * which fills in the element's variables, parses the result and notes the attribute as asked for;
 * CheckAllRead later refuses those nobody asked for. Children inherit the variables and are built
 * through the ModelReader, which closes the recursion.
 */
#include "engine/render/shapes/ShapeElement.h"

#include "engine/core/strings/TextForm.h"
#include "engine/render/shapes/ModelReader.h"

#include <fmt/format.h>

namespace {

constexpr int LargestCount = 1000;

/// Reads each item of a list, which may not be empty.
template <class Read>
auto ReadList(const std::string& text, Read read) {
    std::vector<decltype(read(text))> items;
    // Commas and spaces both separate items, so "1,2 3" holds three.
    for (const std::string& word : Words(ReplaceAll(text, ",", " "))) {
        items.push_back(read(word));
    }
    if (items.empty()) {
        throw FormatError("it is empty");
    }
    return items;
}

} // namespace

// Keeps pointers to the XML and the reader, so both have to outlive this element.
ShapeElement::ShapeElement(const XmlElement& xml, Formula::Variables variables, ModelReader& reader)
    : xml(&xml), variables(std::move(variables)), reader(&reader) {}

template <class Read>
auto ShapeElement::Convert(std::string_view name, Read read) const {
    // The attribute has to exist, so callers check Has first.
    const std::string* text = xml->Find(name);
    // Remembers the address of the value, which is what CheckAllRead compares.
    asked.insert(text);
    try {
        return read(Formula::Expand(*text, variables));
    } catch (const FormatError& error) {
        // Adds the attribute's name to the parser's message.
        Fail(fmt::format("{}: {}", name, error.what()));
    }
}

ShapeElement ShapeElement::With(const std::string& variable, float value) const {
    // Works on a copy, so one repeat's variables do not leak into the next. What has been asked
    // for so far counts for the copy too.
    ShapeElement copy = *this;
    copy.variables[variable] = fmt::to_string(value);
    return copy;
}

std::string ShapeElement::Text(std::string_view name, std::string_view fallback) const {
    return Has(name) ? Convert(name, TextForm<std::string>::Read) : std::string(fallback);
}

bool ShapeElement::Flag(std::string_view name, bool fallback) const {
    return Has(name) ? Convert(name, TextForm<bool>::Read) : fallback;
}

float ShapeElement::Number(std::string_view name, float fallback) const {
    return Has(name) ? Convert(name, Parse<float>) : fallback;
}

int ShapeElement::Count(std::string_view name, int fallback) const {
    const int count = Has(name) ? Convert(name, Parse<int>) : fallback;
    // The fallback is checked as well, such as the step count that Tube derives from its path.
    if (count < 1 || count > LargestCount) {
        Fail(fmt::format("{}: expected 1 to {}", name, LargestCount));
    }
    return count;
}

std::vector<float> ShapeElement::Numbers(std::string_view name, std::vector<float> fallback) const {
    const auto read = [](const std::string& text) { return ReadList(text, Parse<float>); };
    return Has(name) ? Convert(name, read) : std::move(fallback);
}

Vec3 ShapeElement::Vector(std::string_view name, Vec3 fallback) const {
    const std::vector<float> numbers = Numbers(name, {fallback.x, fallback.y, fallback.z});
    if (numbers.size() > 3) {
        Fail(fmt::format("{}: expected at most three numbers", name));
    }
    if (numbers.size() == 1) {
        // A single number fills all three axes, so a scale of "2" means (2, 2, 2).
        return Vec3(numbers[0]);
    }
    // Two numbers keep the fallback's z, so a "shade" of two heights leaves the inherited
    // brightness alone.
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : fallback.z};
}

Paint ShapeElement::Color(std::string_view name, const Paint& fallback) const {
    return Has(name) ? Convert(name, Palette::Read) : fallback;
}

std::vector<Paint> ShapeElement::Colors(std::string_view name, const Paint& fallback) const {
    const auto read = [](const std::string& text) { return ReadList(text, Palette::Read); };
    return Has(name) ? Convert(name, read) : std::vector{fallback};
}

MeshBuilder::PaintAt ShapeElement::Pattern(const Paint& fallback) const {
    const char* name = Has("bands") ? "bands" : Has("stripes") ? "stripes" : "checks";
    // The factors choose what moves the colour on: the row for bands, the column for stripes,
    // their sum for checks. With two checks, row 1 and column 2 give 3 % 2, the second colour.
    const glm::ivec2 counts(Has("stripes") ? 0 : 1, Has("bands") ? 0 : 1);
    // The paints are held by value, so the function may outlive this element. There is at least
    // one, as ReadList refuses an empty list, so the remainder is defined.
    return [paints = Colors(name, fallback), counts](int row, int column) {
        return paints[static_cast<std::size_t>(row * counts.x + column * counts.y) % paints.size()];
    };
}

std::vector<ShapeElement> ShapeElement::Children() const {
    std::vector<ShapeElement> children;
    for (const XmlElement& child : xml->Children) {
        children.emplace_back(child, variables, *reader);
    }
    return children;
}

void ShapeElement::BuildChildren(MeshBuilder& builder) const {
    for (const ShapeElement& child : Children()) {
        // Goes through Build rather than straight to the shape, so that a child's own repeats and
        // mirror images apply.
        reader->Build(child, builder);
    }
}

void ShapeElement::CheckAllRead() const {
    for (const XmlAttribute& attribute : xml->Attributes) {
        // Catches misspelt names, but only if called once the shape has read all it needs.
        if (!asked.contains(&attribute.Value)) {
            Fail(fmt::format("{} makes no use of \"{}\"", Name(), attribute.Name));
        }
    }
}
