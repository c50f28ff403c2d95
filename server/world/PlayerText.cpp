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

/// Characters that would break a line or a record, turn the text that follows them round, or show as nothing, so
/// that a name looks like another's or a line like none.
constexpr Span Barred[] = {
    {0x00, 0x1F},     // C0 controls
    {0x7F, 0x9F},     // DEL and the C1 controls
    {0xAD, 0xAD},     // soft hyphen
    {0x061C, 0x061C}, // Arabic letter mark
    {0x115F, 0x1160}, // Hangul choseong and jungseong fillers
    {0x180E, 0x180E}, // Mongolian vowel separator
    {0x200B, 0x200C}, // zero-width space and non-joiner
    {0x200E, 0x200F}, // left-to-right and right-to-left marks
    {0x2028, 0x2029}, // line and paragraph separators
    {0x202A, 0x202E}, // bidirectional embeddings and overrides
    {0x2060, 0x2064}, // word joiner and the invisible operators
    {0x2066, 0x2069}, // bidirectional isolates
    {0x3164, 0x3164}, // Hangul filler
    {0xE000, 0xF8FF}, // private use
    {0xFEFF, 0xFEFF}, // zero-width no-break space
    {0xFFA0, 0xFFA0}, // halfwidth Hangul filler
};

/// Joins two pictures into one, as in a family; anywhere else it shows as nothing.
constexpr char32_t Joiner = 0x200D;

/// Asks for a character's picture rather than its text form, and may stand between a picture and a joiner.
constexpr char32_t PictureSelector = 0xFE0F;

constexpr Span Pictures[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},   {0x2139, 0x2139},
    {0x2190, 0x21FF}, {0x2300, 0x23FF}, {0x25A0, 0x27BF}, {0x2B00, 0x2BFF}, {0x1F000, 0x1FAFF},
};

bool IsIn(const auto& spans, char32_t character) {
    return std::ranges::any_of(spans,
                               [&](const Span& span) { return character >= span.First && character <= span.Last; });
}

bool IsPicture(char32_t character) {
    return IsIn(Pictures, character);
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

bool IsShowable(std::u32string_view characters) {
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        if (character == Joiner ? !JoinsPictures(characters, at) : IsIn(Barred, character)) {
            return false;
        }
    }
    return true;
}

/// Its characters, if it is valid UTF-8 of at most that many.
std::optional<std::u32string> CharactersWithin(std::string_view text, std::size_t maxCharacters) {
    std::u32string characters = DecodeUtf8(text);
    if (EncodeUtf8(characters) != text || characters.size() > maxCharacters) {
        return std::nullopt;
    }
    return characters;
}

} // namespace

bool IsWithin(std::string_view text, std::size_t maxCharacters) {
    return CharactersWithin(text, maxCharacters).has_value();
}

bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier) {
    const std::optional<std::u32string> characters = CharactersWithin(text, maxCharacters);
    if (!characters) {
        return false;
    }
    const bool splitsRecord = carrier == Carrier::CommaRecord && characters->find(U',') != std::u32string::npos;
    return !splitsRecord && IsShowable(*characters);
}

} // namespace Server::PlayerText
