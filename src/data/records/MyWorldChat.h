#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

/// A line of the world chat. Its text is a comma record that the chat screen splits.
struct MyWorldChat {
    static Shared<MyWorldChat> ParseFrom(const Msg::WorldChat& message);

    int64_t id = 0;
    std::string msg;
    DateTime sendAt;
    int64_t senderId = 0;
    std::string replyName;
};
