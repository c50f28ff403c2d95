#pragma once

#include "protocol/msg.pb.h"

#include <cstdint>
#include <optional>

/// When clans may fight from their battle rooms: an evening window each day, with a limit on repeated ships and
/// captains at the weekend. Each kind is one event match of the week, settled when the week turns.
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

/// The window that is open now, if any.
std::optional<Period> Running();
/// The first window of that type that ends after now: the running one, or the next.
Period NextOfType(int type);

/// The week's two matches as the client lists them.
void AddMatches(Msg::ActiveMatchListA& answer);
void Fill(Msg::GetBattleActiveInfoA& answer);

} // namespace Server::ClanBattles
