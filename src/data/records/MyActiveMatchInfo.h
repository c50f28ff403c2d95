/*
 * Holds one event match as plain values, filled by ParseFrom and read by the match queries.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <vector>

/// An event match, and the player's standing in it.
struct MyActiveMatchInfo {
    static Shared<MyActiveMatchInfo> ParseFrom(const Msg::ActiveMatchInfo& message);

    bool RewardCanReceive() const;

    int64_t matchId = 0;
    int type = 0;
    int param = 0;
    // These three are moments, not the seconds that the message carries, and compare directly with
    // DateTime::Now().
    DateTime nextBeginTime;
    DateTime curEndTime;
    DateTime settlementTime;
    int selfRank = 0;
    int selfPoint = 0;
    std::vector<int> shipIds;
    std::vector<int> captainIds;
    std::vector<Msg::ActiveMatchTask> taskList;
};
