#pragma once

#include <cstddef>
#include <string_view>

/// Names and words that players send are stored as written: never trimmed, escaped or cut. A handler refuses, with its
/// refusal code, what it cannot show other players safely:
///
///     if (!PlayerText::IsStorable(request.msg(), MaxTalk, PlayerText::Carrier::CommaRecord)) {
///         answer.set_rlt(Msg::ClanTalkA::Err_Other);
///         return;
///     }
namespace Server::PlayerText {

/// Where the text goes. A comma record (a chat line's fields, a room's states) is cut at its commas by the client.
enum class Carrier { Plain, CommaRecord };

/// Whether it is valid UTF-8 of at most `maxCharacters` characters.
bool IsWithin(std::string_view text, std::size_t maxCharacters);

/// Whether other players can be shown it as written: within its length, without a control character (C0, DEL or C1),
/// which would break a line or a record, without a bidirectional embedding, override, isolate or mark, which would turn
/// the text that follows it round, and without a character that shows as nothing (a zero-width space, a filler, a
/// private-use character, a joiner outside a picture of several), which would make a name look like another's or a
/// line like none. In a comma record it holds no comma either.
bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier);

} // namespace Server::PlayerText
