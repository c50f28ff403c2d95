#pragma once

#include "data/records/MyFriendChat.h"
#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>
#include <vector>

/// A friend, with the private chat.
struct MyFriend {
    static Shared<MyFriend> ParseFrom(const Msg::Friend& message);

    int64_t id = 0;
    std::string avatar;
    std::string name;
    int score = 0;
    int state = 0;
    std::string yiriName; ///< On the publisher's platform.
    std::string yiriId;
    bool isSendedGold = false;
    std::vector<Shared<MyFriendChat>> chatList;
};
