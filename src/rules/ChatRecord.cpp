/*
 * Reads and writes chat lines of comma-separated fields. The text comes last and is not split, so
 * it may contain commas, but a comma in an earlier field would shift the ones after it.
 * IsFieldSafe is the test for such fields; Compose does not apply it.
 */
#include "rules/ChatRecord.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char Separator = ',';
constexpr int LongFields = 4;

// Needed besides from_chars, which would take "-5" and would stop at the "x" of "12x" without an
// error.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Gives at most `count` fields, the last with the rest of the line: "a,b,c,d,e" in 4 is "a", "b",
// "c" and "d,e". An empty line gives one empty field.
std::vector<std::string> ChatRecord::Split(std::string_view line, int count) {
    std::vector<std::string> fields;
    while (static_cast<int>(fields.size()) + 1 < count) {
        const size_t comma = line.find(Separator);
        if (comma == std::string_view::npos) {
            break;
        }
        fields.emplace_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    fields.emplace_back(line);
    return fields;
}

std::vector<std::string> ChatRecord::SplitAll(std::string_view line) {
    return Split(line, static_cast<int>(std::ranges::count(line, Separator)) + 1);
}

std::optional<ChatRecord> ChatRecord::ParseTalk(std::string_view line) {
    const auto fields = Split(line, LongFields);
    if (fields.size() < 2) {
        return std::nullopt;
    }
    // Two or three fields both mean the short form, so "Bob,hi,there" is split again to keep
    // "hi,there" whole.
    if (fields.size() < LongFields) {
        // The short form: a name, and everything after the first comma.
        const auto shortForm = Split(line, 2);
        return ChatRecord{.Name = shortForm.at(0), .Text = shortForm.at(1)};
    }
    const std::string& score = fields.at(1);
    int value = 0;
    // Four fields commit the line to the long form: a score that is not a number, or too large for
    // an int, rejects it instead of falling back to the short form.
    if (!AllDigits(score) || std::from_chars(score.data(), score.data() + score.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return ChatRecord{.Avatar = fields.at(0), .Score = value, .Name = fields.at(2), .Text = fields.at(3)};
}

// Counts the fields first because ParseTalk alone would also accept the short form.
std::optional<ChatRecord> ChatRecord::ParseLong(std::string_view line) {
    if (Split(line, LongFields).size() < LongFields) {
        return std::nullopt;
    }
    return ParseTalk(line);
}

// A negative score is written as 0, since ParseTalk refuses a minus sign.
std::string ChatRecord::Compose() const {
    return Avatar + Separator + std::to_string(std::max(Score, 0)) + Separator + Name + Separator + Text;
}

bool ChatRecord::IsFieldSafe(std::string_view field) {
    return std::ranges::none_of(field, [](char c) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return c == Separator || byte < 0x20 || byte == 0x7F;
    });
}
