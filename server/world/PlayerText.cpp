#include "server/world/PlayerText.h"

#include "engine/core/strings/Strings.h"

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Server::PlayerText {
namespace {

/// The braille blank: Unicode counts it as a symbol, but every font draws it as an empty cell.
constexpr char32_t BrailleBlank = 0x2800;

/// Joins two pictures into one, as in a family.
constexpr char32_t Joiner = 0x200D;

/// Ask for the text form or the picture form of the character before them.
constexpr char32_t TextSelector = 0xFE0E;
constexpr char32_t PictureSelector = 0xFE0F;

/// Draws a key round a digit, "#" or "*" that a picture selector follows.
constexpr char32_t Keycap = 0x20E3;

/// A flag of a country's part is this black flag, tags that spell the part, and the cancel tag that ends them.
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr char32_t FirstSpellingTag = 0xE0020;
constexpr char32_t LastSpellingTag = 0xE007E;
constexpr char32_t CancelTag = 0xE007F;

bool HasProperty(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

bool IsSpellingTag(char32_t character) {
    return character >= FirstSpellingTag && character <= LastSpellingTag;
}

/// Pictures that a selector, a joiner or tags may shape; a skin tone ends a picture that a joiner may follow.
bool IsPicture(char32_t character) {
    return HasProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC) || HasProperty(character, UCHAR_EMOJI_MODIFIER);
}

/// Characters that would break a line or a record where another player reads it: the C0 and C1 controls, DEL, and
/// the line and paragraph separators.
bool BreaksLine(char32_t character) {
    const auto category = u_charType(static_cast<UChar32>(character));
    return category == U_CONTROL_CHAR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR;
}

/// Characters that a font draws as nothing, or as whatever some program's private font holds: the default-ignorable
/// ones (zero-width spaces and joiners, fillers, bidirectional marks and isolates, variation selectors, tags), the
/// format characters (interlinear annotation marks, prefixed number signs), private use and noncharacters. A name
/// holding one looks like another's, a line of them like none, and some turn round the text that follows them.
bool IsHidden(char32_t character) {
    const auto category = u_charType(static_cast<UChar32>(character));
    return category == U_FORMAT_CHAR || category == U_PRIVATE_USE_CHAR ||
           HasProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           HasProperty(character, UCHAR_NONCHARACTER_CODE_POINT);
}

bool ShowsAsNothing(char32_t character) {
    return BreaksLine(character) || IsHidden(character);
}

bool IsBlank(char32_t character) {
    return HasProperty(character, UCHAR_WHITE_SPACE) || character == BrailleBlank;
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

/// Whether the tag at that place lies in one of the flags of a country's part that Unicode recommends (England's,
/// Scotland's and Wales's): the black flag, spelling tags, then the cancel tag. Other spellings draw as a plain black
/// flag with the tags unseen, so that a line could carry a hidden message in them.
bool SpellsFlag(std::u32string_view characters, std::size_t tag) {
    std::size_t first = tag;
    while (first > 0 && IsSpellingTag(characters[first - 1])) {
        --first;
    }
    std::size_t end = tag;
    while (end < characters.size() && IsSpellingTag(characters[end])) {
        ++end;
    }
    const bool opened = first > 0 && characters[first - 1] == BlackFlag;
    const bool closed = end < characters.size() && characters[end] == CancelTag;
    if (!opened || !closed || end == first) {
        return false;
    }
    const std::u32string_view flag = characters.substr(first - 1, end - first + 2);
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(flag.data()), static_cast<int32_t>(flag.size()));
    return u_stringHasBinaryProperty(units.getBuffer(), units.length(), UCHAR_RGI_EMOJI_TAG_SEQUENCE) != 0;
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
    if (IsSpellingTag(character) || character == CancelTag) {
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
    return std::ranges::any_of(characters, [](char32_t character) { return !IsBlank(character); });
}

/// A blank at either end would make a name pass for the same name without it.
bool EndsInBlanks(std::u32string_view characters) {
    return !characters.empty() && (IsBlank(characters.front()) || IsBlank(characters.back()));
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

/// The characters as they are seen: without those that show as nothing but the tags of a flag, which tell England's
/// from Scotland's, and with each run of blanks taken as one space, and none at the ends.
std::u32string WithoutHiddenOrDoubledBlanks(std::u32string_view characters) {
    std::u32string seen;
    bool blankBefore = false;
    for (const char32_t character : characters) {
        if (IsHidden(character) && !IsSpellingTag(character) && character != CancelTag) {
            continue;
        }
        const bool blank = IsBlank(character);
        if (blank && !blankBefore && !seen.empty()) {
            seen += U' ';
        } else if (!blank) {
            seen += character;
        }
        blankBefore = blank;
    }
    if (!seen.empty() && seen.back() == U' ') {
        seen.pop_back();
    }
    return seen;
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
    return characters && IsStorable(*characters, Carrier::CommaRecord) && ShowsMoreThanBlanks(*characters) &&
           !EndsInBlanks(*characters);
}

std::string NameKey(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("Unicode's normalisation data is missing: {}", u_errorName(status)));
    }
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    text = compatible->normalize(text, status);
    // Folding can undo a composition, as of a capital with its accent, so the text is composed again after it.
    text.foldCase();
    text = compatible->normalize(text, status);
    std::string folded;
    text.toUTF8String(folded);
    return EncodeUtf8(WithoutHiddenOrDoubledBlanks(DecodeUtf8(folded)));
}

} // namespace Server::PlayerText
