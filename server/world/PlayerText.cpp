#include "server/world/PlayerText.h"

#include "engine/core/strings/Strings.h"

#include <algorithm>

namespace Server::PlayerText {
namespace {

bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7f' && character < U'\xa0') || character == U'\u2028' ||
           character == U'\u2029';
}

} // namespace

bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier) {
    const std::u32string characters = DecodeUtf8(text);
    if (EncodeUtf8(characters) != text || characters.size() > maxCharacters) {
        return false;
    }
    const auto unsafe = [](char32_t character) { return character == U',' || IsControl(character); };
    return carrier == Carrier::Plain || std::ranges::none_of(characters, unsafe);
}

} // namespace Server::PlayerText
