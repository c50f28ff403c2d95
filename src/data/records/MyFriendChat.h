#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

/// A line of the private chat with one friend, said by either side.
struct MyFriendChat {
    static Shared<MyFriendChat> ParseFrom(const Msg::FriendChat& message);

    int64_t id = 0;
    std::string msg;
    DateTime sendAt;
    int64_t senderId = 0;
    int64_t friendId = 0;
};
