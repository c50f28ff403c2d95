/*
 * Cuts, joins and compares texts, and converts between UTF-8 and code points. Searching and
 * splitting work on bytes, while counting and shortening go through DecodeUtf8 so that no
 * character is cut in half. Decoding and encoding share the table of smallest codes and the test
 * for valid ones, and both put U+FFFD in place of what fails.
 */
#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr char32_t Replacement = 0xFFFD;

// Indexed by the length of a character's encoding.
constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Takes one character off the front of the text, which must not be empty. The leading ones of the
// first byte give the length: E2 82 AC has three, so E2 leaves 2, and two rounds of six more bits
// give 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // One leading one marks a continuation byte without a start, and more than four is no valid
    // lead. Just this byte is consumed.
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read next as a start of its own, so
        // an ASCII letter after a broken sequence survives.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms, such as C0 80 for 0, along with surrogates and codes above 0x10FFFF.
    return code >= SmallestOfLength[length] && IsCharacter(code) ? code : Replacement;
}

// The code must have passed IsCharacter, as nothing is checked here.
void AppendCharacter(std::string& text, char32_t code) {
    int length = 4;
    // Stops at length 1 at the latest, because the smallest code there is 0.
    while (code < SmallestOfLength[length]) {
        --length;
    }
    // The cast below keeps the low byte: for length 3 the shift gives 0x1FE0, so the marker is E0.
    const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int left = length - 2; left >= 0; --left) {
        text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
    }
}

} // namespace

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 for ever, so it ends the loop and leaves the text whole.
    for (auto end = text.find(separator); end != std::string_view::npos && !separator.empty();
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (auto begin = text.find_first_not_of(Blanks); begin != std::string_view::npos;) {
        const auto end = text.find_first_of(Blanks, begin);
        // For the last word end is npos. The length is then too large, which substr cuts to the
        // rest, and the next search finds nothing.
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += pieces[i];
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        AppendCharacter(text, IsCharacter(code) ? code : Replacement);
    }
    return text;
}

std::size_t CharacterCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    // Invalid bytes come back as an encoded U+FFFD, even if the count covers the whole text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}
