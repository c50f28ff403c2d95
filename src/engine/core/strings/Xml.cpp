/*
 * Turns XML text into a tree of XmlElement values that no longer depends on the parser's document.
 * Load fetches the text and hands it to Parse, which lets pugixml read it and then has Convert
 * copy it node by node. One LineCounter goes along, so each element knows its line and later
 * failures can name it.
 */
#include "engine/core/strings/Xml.h"

#include "engine/core/files/Content.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

/// Turns offsets, asked for in rising order, into "file:line".
class LineCounter {
public:
    // Keeps views only, so the text and the file name must outlive the counter.
    LineCounter(std::string_view text, std::string_view fileName) : text(text), fileName(fileName) {}

    std::string Where(std::ptrdiff_t offset) {
        // Counting goes on from the last offset, so a whole file is scanned just once. An offset
        // that lies behind, or is negative, gives the line reached so far.
        const auto end = std::clamp<std::ptrdiff_t>(offset, counted, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + end, '\n');
        counted = end;
        return fmt::format("{}:{}", fileName, line);
    }

private:
    std::string_view text;
    std::string_view fileName;
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
};

// Copies an element before its children, in document order, which gives LineCounter its rising
// offsets.
XmlElement Convert(const pugi::xml_node& source, LineCounter& lines, int depth) {
    constexpr int DeepestNesting = 64;
    XmlElement element;
    element.Tag = source.name();
    // Only the first piece of text directly inside the element is taken, not what follows a child.
    element.Text = source.child_value();
    // Set before the depth check, because Fail reports it.
    element.Where = lines.Where(source.offset_debug());
    // The root has depth 0. Failing here bounds the recursion on deeply nested input.
    if (depth > DeepestNesting) {
        element.Fail("elements are nested too deeply");
    }
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        element.Attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : source.children()) {
        // Comments and text are nodes as well, and have no place among the children.
        if (child.type() == pugi::node_element) {
            element.Children.push_back(Convert(child, lines, depth + 1));
        }
    }
    return element;
}

} // namespace

XmlElement XmlElement::Load(std::string_view contentName) {
    const auto text = Content::Read(contentName);
    if (!text) {
        throw ContentError(contentName, "no such file");
    }
    return Parse(*text, contentName);
}

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
    LineCounter lines(text, fileName);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The counter has not been used yet, so any offset of the error can be looked up.
        throw ContentError(lines.Where(result.offset), result.description());
    }
    return Convert(document.document_element(), lines, 0);
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    // The first of several attributes with the same name wins. The pointer leads into Attributes
    // and holds until that changes.
    const auto found = std::ranges::find(Attributes, attribute, &XmlAttribute::Name);
    return found != Attributes.end() ? &found->Value : nullptr;
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> attributes) const {
    for (const XmlAttribute& attribute : Attributes) {
        if (std::ranges::find(attributes, attribute.Name) == attributes.end()) {
            Fail(fmt::format("<{}> has no attribute \"{}\"", Tag, attribute.Name));
        }
    }
}

void XmlElement::Fail(std::string_view problem) const {
    throw ContentError(Where, problem);
}

const std::string& XmlElement::Required(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (value == nullptr) {
        Fail(fmt::format("<{}> needs the attribute \"{}\"", Tag, attribute));
    }
    return *value;
}
