#include "server/world/PlayerText.h"

#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <optional>

namespace Server::PlayerText {
namespace {

struct Span {
    char32_t First;
    char32_t Last;
};

/// Characters that would break a line or a record where another player reads it.
constexpr Span Controls[] = {
    {0x00, 0x1F},     // C0 controls
    {0x7F, 0x9F},     // DEL and the C1 controls
    {0x2028, 0x2029}, // line and paragraph separators
};

/// Unicode's default-ignorable characters, all of them: a font draws them as nothing, so that a name holding one looks
/// like another's, a line of them like none, and some turn round the text that follows them.
constexpr Span DefaultIgnorable[] = {
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},   // zero-width space, non-joiner and joiner, left-to-right and right-to-left marks
    {0x202A, 0x202E},   // bidirectional embeddings and overrides
    {0x2060, 0x206F},   // word joiner, invisible operators, bidirectional isolates, deprecated format characters
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // zero-width no-break space
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},   // not yet assigned, and ignorable when they are
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical symbol format controls
    {0xE0000, 0xE0FFF}, // tags, the variation selectors supplement, and the rest of their plane's first block
};

/// Characters whose look is private to some program, so that the reader's font shows anything or nothing.
constexpr Span PrivateUse[] = {
    {0xE000, 0xF8FF},    // private use area
    {0xF0000, 0x10FFFF}, // supplementary private use planes
};

/// Characters that show as an empty space: they may stand between words, but a name of them alone shows nothing.
constexpr Span Blanks[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000},
};

/// Pictures that a selector, a joiner or tags may shape.
constexpr Span Pictures[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},   {0x2139, 0x2139},
    {0x2190, 0x21FF}, {0x2300, 0x23FF}, {0x24C2, 0x24C2}, {0x25A0, 0x27BF}, {0x2934, 0x2935},   {0x2B00, 0x2BFF},
    {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF},
};

/// Joins two pictures into one, as in a family.
constexpr char32_t Joiner = 0x200D;

/// Ask for the text form or the picture form of the character before them.
constexpr char32_t TextSelector = 0xFE0E;
constexpr char32_t PictureSelector = 0xFE0F;

/// Draws a key round a digit, "#" or "*" that a picture selector follows.
constexpr char32_t Keycap = 0x20E3;

/// A flag of a country's part is this black flag, tags that spell the part, and the cancel tag that ends them.
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr Span TagSpelling = {0xE0020, 0xE007E};
constexpr char32_t CancelTag = 0xE007F;

bool IsIn(const Span& span, char32_t character) {
    return character >= span.First && character <= span.Last;
}

bool IsIn(const auto& spans, char32_t character) {
    return std::ranges::any_of(spans, [&](const Span& span) { return IsIn(span, character); });
}

bool IsPicture(char32_t character) {
    return IsIn(Pictures, character);
}

bool ShowsAsNothing(char32_t character) {
    return IsIn(Controls, character) || IsIn(DefaultIgnorable, character) || IsIn(PrivateUse, character);
}

bool IsKeycapBase(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'#' || character == U'*';
}

/// Whether the joiner at that place stands between two pictures.
bool JoinsPictures(std::u32string_view characters, std::size_t joiner) {
    std::size_t before = joiner;
    while (before > 0 && characters[before - 1] == PictureSelector) {
        --before;
    }
    const bool afterPicture = before > 0 && IsPicture(characters[before - 1]);
    const bool beforePicture = joiner + 1 < characters.size() && IsPicture(characters[joiner + 1]);
    return afterPicture && beforePicture;
}

/// Whether the selector at that place follows a picture, or makes a keycap.
bool SelectsForm(std::u32string_view characters, std::size_t selector) {
    if (selector == 0) {
        return false;
    }
    const char32_t before = characters[selector - 1];
    const bool makesKeycap = characters[selector] == PictureSelector && IsKeycapBase(before) &&
                             selector + 1 < characters.size() && characters[selector + 1] == Keycap;
    return IsPicture(before) || makesKeycap;
}

/// Whether the tag at that place lies in a flag's tags: after the black flag, one or more spelling tags, then the
/// cancel tag.
bool SpellsFlag(std::u32string_view characters, std::size_t tag) {
    std::size_t first = tag;
    while (first > 0 && IsIn(TagSpelling, characters[first - 1])) {
        --first;
    }
    std::size_t end = tag;
    while (end < characters.size() && IsIn(TagSpelling, characters[end])) {
        ++end;
    }
    const bool opened = first > 0 && characters[first - 1] == BlackFlag;
    const bool closed = end < characters.size() && characters[end] == CancelTag;
    return opened && closed && end > first;
}

/// Whether the character at that place, which shows as nothing alone, shapes a picture of an emoji sequence.
bool ShapesPicture(std::u32string_view characters, std::size_t at) {
    const char32_t character = characters[at];
    if (character == Joiner) {
        return JoinsPictures(characters, at);
    }
    if (character == TextSelector || character == PictureSelector) {
        return SelectsForm(characters, at);
    }
    if (IsIn(TagSpelling, character) || character == CancelTag) {
        return SpellsFlag(characters, at);
    }
    return false;
}

bool IsShowable(std::u32string_view characters) {
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (ShowsAsNothing(characters[at]) && !ShapesPicture(characters, at)) {
            return false;
        }
    }
    return true;
}

bool ShowsMoreThanBlanks(std::u32string_view characters) {
    return std::ranges::any_of(characters, [](char32_t character) { return !IsIn(Blanks, character); });
}

/// Its characters, if it is valid UTF-8 of at most that many.
std::optional<std::u32string> CharactersWithin(std::string_view text, std::size_t maxCharacters) {
    std::u32string characters = DecodeUtf8(text);
    if (EncodeUtf8(characters) != text || characters.size() > maxCharacters) {
        return std::nullopt;
    }
    return characters;
}

bool IsStorable(std::u32string_view characters, Carrier carrier) {
    const bool splitsRecord = carrier == Carrier::CommaRecord && characters.find(U',') != std::u32string_view::npos;
    return !splitsRecord && IsShowable(characters);
}

} // namespace

bool IsWithin(std::string_view text, std::size_t maxCharacters) {
    return CharactersWithin(text, maxCharacters).has_value();
}

bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier) {
    const std::optional<std::u32string> characters = CharactersWithin(text, maxCharacters);
    return characters && IsStorable(*characters, carrier);
}

bool IsStorableName(std::string_view text, std::size_t maxCharacters) {
    const std::optional<std::u32string> characters = CharactersWithin(text, maxCharacters);
    return characters && IsStorable(*characters, Carrier::CommaRecord) && ShowsMoreThanBlanks(*characters);
}

} // namespace Server::PlayerText
