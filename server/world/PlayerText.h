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

/// Whether other players can be shown it as written: within its length, without a control character (C0 or DEL), which
/// would break a line or a record, and without a bidirectional embedding, override or isolate, which would turn the
/// text that follows it round. In a comma record it holds no comma either.
bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier);

} // namespace Server::PlayerText
