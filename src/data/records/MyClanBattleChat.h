#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

/// A line said in a clan match room.
struct MyClanBattleChat {
    static Shared<MyClanBattleChat> ParseFrom(const Msg::ClanBattleChat& message);

    int64_t id = 0;
    std::string msg;
    DateTime sendAt;
    int64_t senderId = 0;
    int64_t roomId = 0;
};
