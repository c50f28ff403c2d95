#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

/// An entry of the clan chat. Its text is a comma record whose fields depend on its kind.
struct MyClanChat {
    static Shared<MyClanChat> ParseFrom(const Msg::ClanChat& message);

    int64_t id = 0;
    std::string msg;
    DateTime sendAt;
    int64_t senderId = 0;
    Msg::ClanChatType msgType = Msg::CCT_Err;
};
