/*
 * Reads the types of content files out of text, throwing FormatError through ThrowUnreadable or
 * Parse when it does not fit. The templates in the header call these functions for vectors and
 * reflected enumerations.
 */
#include "engine/core/strings/TextForm.h"

#include "engine/core/files/Theme.h"

#include <fmt/format.h>

bool TextForm<bool>::Read(std::string_view text) {
    if (text != "true" && text != "false") {
        ThrowUnreadable(text, "true or false");
    }
    return text == "true";
}

void ReadComponents(std::string_view text, std::span<float> numbers) {
    const auto words = Words(text);
    // Empty text fails here too, before the remainder below could divide by zero.
    if (words.size() != 1 && words.size() != numbers.size()) {
        ThrowUnreadable(text, fmt::format("{} numbers", numbers.size()));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // With one word the index stays 0, so "2" fills a vector of three as 2 2 2.
        numbers[i] = Parse<float>(words[i % words.size()]);
    }
}

Color TextForm<Color>::Read(std::string_view text) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) {
        ThrowUnreadable(text, "a colour");
    }
    const auto color = words[0].starts_with('#') ? Color::FromHex(words[0]) : Theme::FindColor(words[0]);
    if (!color) {
        ThrowUnreadable(words[0], "a colour");
    }
    return words.size() == 2 ? color->WithAlpha(Parse<float>(words[1])) : *color;
}

std::size_t IndexOfName(std::string_view name, std::string_view names) {
    // Dashes are dropped from the wanted name alone, so "top-left" finds TopLeft.
    const std::string wanted = ReplaceAll(name, "-", "");
    const auto candidates = Split(names, ',');
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The list is the macro's argument text, which has blanks after its commas.
        if (EqualsIgnoringCase(Trim(candidates[i]), wanted)) {
            return i;
        }
    }
    ThrowUnreadable(name, fmt::format("one of {}", names));
}
