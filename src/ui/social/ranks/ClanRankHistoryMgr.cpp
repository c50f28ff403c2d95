/*
 * Holds the past periods of the clan ranking and shows them newest first. Init copies them from
 * the answer, sorts them by the date that FirstDayOf reads from their text, and only then shows
 * the list, whose rows index InfoList.
 */
#include "ui/social/ranks/ClanRankHistoryMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"

#include <algorithm>
#include <charconv>

REGISTER(ClanRankHistoryMgr);

namespace {

// Reads a number from the front of the text and cuts it off, so the next call goes on behind it.
// Without digits, or when the number overflows an int, it gives none and leaves the text as it
// was.
std::optional<int> NumberAt(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

} // namespace

void ClanRankHistoryMgr::OnCreate() {
    Ins = this;
}

void ClanRankHistoryMgr::OnDestroy() {
    Ins = nullptr;
}

std::optional<DateTime> ClanRankHistoryMgr::FirstDayOf(const std::string& timeStr) {
    // Without a '~' the whole text is taken. "2024.3.4~2024.3.10" is cut to "2024.3.4" and gives
    // year 2024, month 3, day 4.
    std::string_view text = std::string_view(timeStr).substr(0, timeStr.find('~'));
    Calendar day;
    for (int* field : {&day.Year, &day.Month, &day.Day}) {
        const std::optional<int> number = NumberAt(text);
        if (!number) {
            return std::nullopt;
        }
        *field = *number;
        // A dot must follow the year and the month, but nothing is required after the day.
        if (field != &day.Day) {
            if (text.empty() || text.front() != '.') {
                return std::nullopt;
            }
            text.remove_prefix(1);
        }
    }
    if (day.Month < 1 || day.Month > 12 || day.Day < 1 || day.Day > 31) {
        return std::nullopt;
    }
    return DateTime::FromLocal(day);
}

void ClanRankHistoryMgr::Init(const Msg::GetClanRankHistoryA& a) {
    InfoList.assign(a.rankinfos().begin(), a.rankinfos().end());
    // A period whose date does not read goes last.
    std::ranges::stable_sort(InfoList, [](const auto& left, const auto& right) {
        return FirstDayOf(left.timestr()).value_or(DateTime()) > FirstDayOf(right.timestr()).value_or(DateTime());
    });
    ListView->Show(static_cast<int>(InfoList.size()));
}
