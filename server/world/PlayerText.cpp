#include "server/world/PlayerText.h"

#include "engine/core/strings/Strings.h"
#include "rules/ChatRecord.h"

namespace Server::PlayerText {

bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier) {
    const std::u32string characters = DecodeUtf8(text);
    if (EncodeUtf8(characters) != text || characters.size() > maxCharacters) {
        return false;
    }
    return carrier == Carrier::Plain || ChatRecord::IsFieldSafe(text);
}

} // namespace Server::PlayerText
