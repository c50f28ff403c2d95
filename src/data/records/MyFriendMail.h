#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>
#include <vector>

/// A mail from a friend. It leaves the mailbox once its attachments are claimed.
struct MyFriendMail {
    static Shared<MyFriendMail> ParseFrom(const Msg::FriendMail& message);

    int64_t id = 0;
    std::string title;
    std::string content;
    DateTime sendAt;
    bool isRead = false;
    std::string senderName;
    int64_t senderId = 0;
    std::vector<Msg::MailReward> rewards;
    bool isLooked = false; ///< It has been listed on this device.
};
