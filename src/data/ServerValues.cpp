/*
 * Turns values as the server sends them into the client's own types: spans of seconds into points
 * in time, and comma-separated records into lists. The list parsers share Pieces, so they agree on
 * what an empty record means.
 */
#include "data/ServerValues.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

namespace {

std::vector<std::string> Pieces(std::string_view record) {
    // An empty record has no entries, rather than one empty entry that would fail to parse.
    return record.empty() ? std::vector<std::string>() : Split(record, ',');
}

} // namespace

DateTime SecondsFromNow(int64_t seconds) {
    return DateTime::Now() + Duration::FromSeconds(static_cast<double>(seconds));
}

DateTime SecondsAgo(int64_t seconds) {
    return DateTime::Now() - Duration::FromSeconds(static_cast<double>(seconds));
}

std::vector<int> ParseNumbers(std::string_view record) {
    std::vector<int> numbers;
    for (const std::string& piece : Pieces(record)) {
        numbers.push_back(Parse<int>(piece));
    }
    return numbers;
}

// A bad entry becomes 0 instead of being dropped, so the others keep their positions: "3,x,5"
// gives 3, 0, 5.
std::vector<int> ParseNumbersOrZero(std::string_view record) {
    std::vector<int> numbers;
    bool damaged = false;
    for (const std::string& piece : Pieces(record)) {
        const auto number = TryParse<int>(piece);
        damaged = damaged || !number;
        numbers.push_back(number.value_or(0));
    }
    // Warns once for the list, however many entries are bad.
    if (damaged) {
        Log::Warning("A list of numbers from the server has an entry that is no number");
    }
    return numbers;
}

std::vector<bool> ParseFlags(std::string_view record, std::string_view yes) {
    std::vector<bool> flags;
    for (const std::string& piece : Pieces(record)) {
        // The match is exact: with "1" as yes, "1,0,1" gives true, false, true, and " 1" would be
        // false.
        flags.push_back(piece == yes);
    }
    return flags;
}
