#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Names and words that players send are stored as written: never trimmed, escaped or cut. A handler refuses, with its
/// refusal code, what it cannot show other players safely:
///
///     if (!PlayerText::IsStorable(request.description(), MaxDescription, PlayerText::Carrier::Plain)) {
///         return Msg::EditClanA::Err_Des_Sensitive;
///     }
///
/// The check is made where a text is written, never where it is read back, so that what was stored under an older
/// rule is still shown as it was.
namespace Server::PlayerText {

/// Where the text goes. A comma record (a chat line's fields, a room's states) is cut at its commas by the client.
enum class Carrier { Plain, CommaRecord };

/// Whether it is valid UTF-8 of at most `maxCharacters` characters.
bool IsWithin(std::string_view text, std::size_t maxCharacters);

/// Whether other players can be shown it as written: within its length, without a control character (C0, DEL or C1)
/// or a line or paragraph separator, which would break a line or a record, and without a character that shows as
/// nothing: any of Unicode's default-ignorable characters (zero-width spaces and joiners, fillers, bidirectional marks,
/// embeddings and isolates, variation selectors, tags ...), a format character (U+FFF9 to U+FFFB ...), a private-use
/// character or a noncharacter, which would make a name look like another's, a line like none, or turn round the text
/// that follows. Three of them stay allowed where they shape an emoji: a joiner between two pictures, a variation
/// selector after a picture or in a keycap ("1", U+FE0F, U+20E3), and the tags of the flags of England, Scotland and
/// Wales (U+1F3F4, tags, U+E007F). Blanks such as U+3000, the full-width space of Chinese input, pass. In a comma
/// record it holds no comma either.
bool IsStorable(std::string_view text, std::size_t maxCharacters, Carrier carrier);

/// Whether it can name a player, a clan or a crew form: storable in a comma record, showing something besides blanks
/// (Unicode's white space, U+3000 and U+00A0 among them, and U+2800), so that no name looks empty, and with no blank
/// at either end, so that it cannot pass for the same name without it.
bool IsStorableName(std::string_view text, std::size_t maxCharacters);

/// What two names that look the same have in common, so that a name is taken when its key is another's: its
/// compatibility composition (NFKC) with full case folding, without the characters that show as nothing (the joiners
/// and selectors of emoji among them, but not a flag's tags), each run of blanks as one space, none at the ends.
/// "JOSÉ", "Jose" with a combining acute and "José" share one key; Cyrillic "а" and Latin "a" do not.
std::string NameKey(std::string_view name);

} // namespace Server::PlayerText
