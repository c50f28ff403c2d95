#include "engine/ui/layout/Extent.h"

Extent TextForm<Extent>::Read(std::string_view text) {
    if (text == "auto") {
        return {Extent::Rule::Auto};
    }
    if (text == "fill") {
        return {Extent::Rule::Fill};
    }
    if (text.ends_with('%')) {
        return {Extent::Rule::Share, Parse<float>(text.substr(0, text.size() - 1)) / 100};
    }
    return {Extent::Rule::Fixed, Parse<float>(text)};
}

Extents TextForm<Extents>::Read(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.empty() || words.size() > 2) {
        ThrowUnreadable(text, "a width and a height");
    }
    return {TextForm<Extent>::Read(words.front()), TextForm<Extent>::Read(words.back())};
}
