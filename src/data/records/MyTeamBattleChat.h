#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

/// A line said in a team battle room.
struct MyTeamBattleChat {
    static Shared<MyTeamBattleChat> ParseFrom(const Msg::TeamBattleChat& message);

    int64_t id = 0;
    std::string msg;
    DateTime sendAt;
    int64_t senderId = 0;
    int64_t roomId = 0;
};
