#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>
#include <vector>

/// A mail from the game.
struct MyMail {
    static Shared<MyMail> ParseFrom(const Msg::Mail& message);

    int64_t id = 0;
    std::string title;
    std::string content;
    DateTime sendAt;
    bool isRead = false;
    bool isReceived = false; ///< Its attachments have been claimed.
    std::vector<Msg::MailReward> rewards;
    bool isLooked = false; ///< It has been listed on this device.
};
