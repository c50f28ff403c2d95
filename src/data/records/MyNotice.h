#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

/// A pushed notice that waits to be shown.
struct MyNotice {
    static Shared<MyNotice> ParseFrom(const Msg::Notice& message);

    int64_t id = 0;
    Msg::NoticeType msgType = Msg::NT_Err;
    std::string msg;
    DateTime sendAt;
    std::string sender;
};
