#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A chat line as the server writes it: fields joined by commas, of which the last, the text, may hold commas of its
/// own. Client and server read and write lines only through here.
///
/// A talk line is long, "avatar,score,name,text", or short, "name,text" (then the score is -1 and the avatar empty).
/// Names may not hold commas; the server refuses them where a line carries them.
struct ChatRecord {
    std::string Avatar;
    int Score = -1;
    std::string Name;
    std::string Text;

    /// A talk line; none without a comma, or when the long form's score is not all digits.
    static std::optional<ChatRecord> ParseTalk(std::string_view line);
    /// Only the long form, as world, private and room lines always are.
    static std::optional<ChatRecord> ParseLong(std::string_view line);
    /// The long form.
    std::string Compose() const;

    /// The first `count - 1` fields, and then the rest whole. Fewer when the line has fewer commas.
    static std::vector<std::string> Split(std::string_view line, int count);
    /// Every field, split at every comma.
    static std::vector<std::string> SplitAll(std::string_view line);
    /// Whether a field may stand in a line: no comma and no control character.
    static bool IsFieldSafe(std::string_view field);
};
