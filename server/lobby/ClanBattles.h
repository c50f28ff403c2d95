#pragma once

#include "protocol/msg.pb.h"

#include <cstdint>
#include <optional>

/// When clans may fight from their battle rooms: an evening window each day, with a limit on repeated ships and
/// captains at the weekend. The windows of each kind are the stages of that kind's event match of the week.
namespace Server::ClanBattles {

/// The event match types of the two kinds.
constexpr int Open = 4;
constexpr int Limited = 6;

constexpr int WindowStart = 19 * 3600; ///< after local midnight
constexpr int WindowLength = 2 * 3600;

/// A window, in Unix seconds.
struct Period {
    int Type = Open;
    std::int64_t Begin = 0;
    std::int64_t End = 0;
};

/// The window of that day, counted as `Schedule` counts days.
Period WindowOfDay(std::int64_t day);
/// The window that holds that moment, if any.
std::optional<Period> At(std::int64_t moment);
/// The window that is open now, if any.
std::optional<Period> Running();
/// The first window of that type that ends after now: the running one, or the next.
Period NextOfType(int type);

void Fill(Msg::GetBattleActiveInfoA& answer);

} // namespace Server::ClanBattles
