/*
 * Sorts log lines into kinds by their text with the digits masked, has the caller write the first
 * few of each, and counts the rest. The map of kinds marks the minute: a line that finds it empty
 * sets the end time, and clearing it lets the next line start another.
 */
#include "server/links/GatheredLog.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"

#include <cctype>

namespace Server {
namespace {

constexpr double MinuteSeconds = 60;

std::string KindOf(std::string_view line) {
    std::string kind;
    for (const char letter : line) {
        const bool isDigit = std::isdigit(static_cast<unsigned char>(letter)) != 0;
        if (!isDigit) {
            // A run of digits leaves one mark, whatever its length: "id 7" and "id 1234" both
            // become "id #".
            kind += letter;
        } else if (kind.empty() || kind.back() != '#') {
            kind += '#';
        }
    }
    return kind;
}

} // namespace

std::string GatheredLog::Minute::Most(std::string_view kindsName) const {
    std::string most = fmt::format(", {} of them for {}", OfMostCommon, MostCommon);
    if (Kinds > 1) {
        most += fmt::format(" and the rest for {} other {}", Kinds - 1, kindsName);
    }
    return most;
}

bool GatheredLog::Logs(std::string_view line) {
    if (kinds.empty()) {
        minuteEndsAt = Clock::Monotonic() + MinuteSeconds;
    }
    Kind& kind = kinds[KindOf(line)];
    if (kind.Count == 0) {
        kind.Example = line;
    }
    ++kind.Count;
    const bool logs = kind.Logged < loggedOneByOne;
    if (logs) {
        ++kind.Logged;
    } else {
        ++unlogged;
    }
    return logs;
}

void GatheredLog::LogMinute() {
    if (Clock::Monotonic() >= minuteEndsAt) {
        LogGathered();
    }
}

void GatheredLog::LogGathered() {
    if (kinds.empty()) {
        return;
    }
    Minute minute{.Kinds = kinds.size()};
    const Kind* most = nullptr;
    for (const auto& [key, kind] : kinds) {
        minute.Count += kind.Count;
        minute.Unlogged += kind.Count - kind.Logged;
        // On a tie, the first in key order stays.
        most = most == nullptr || kind.Count > most->Count ? &kind : most;
    }
    // Only a view of the string in the map, so the summary has to run before the kinds are
    // cleared.
    minute.MostCommon = most->Example;
    minute.OfMostCommon = most->Count;
    if (minute.Unlogged > 0) {
        summary(minute);
    }
    kinds.clear();
}

} // namespace Server
