#include "server/world/PlayerText.h"

#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <optional>

namespace Server::PlayerText {
namespace {

constexpr char32_t Delete = 0x7F;
constexpr char32_t FirstEmbedding = 0x202A; // left-to-right embedding, up to the right-to-left override
constexpr char32_t LastEmbedding = 0x202E;
constexpr char32_t FirstIsolate = 0x2066; // left-to-right isolate, up to the pop of an isolate
constexpr char32_t LastIsolate = 0x2069;

bool IsBarred(char32_t character) {
    return character < U' ' || character == Delete || (character >= FirstEmbedding && character <= LastEmbedding) ||
           (character >= FirstIsolate && character <= LastIsolate);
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
    return !splitsRecord && std::ranges::none_of(*characters, IsBarred);
}

} // namespace Server::PlayerText
