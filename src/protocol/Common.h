#pragma once

#include "engine/core/time/DateTime.h"
#include "protocol/MsgTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The payload of a frame on the main and battle links, which is a little-endian 16-bit message type followed by the
/// message, and a few small helpers for dates, ids and labels.
class Common {
public:
    static std::string PackMsg(const google::protobuf::Message& message, Msg::MsgType type);

    /// Packs a message under its own type.
    template <class Message>
    static std::string PackMsg(const Message& message) {
        return PackMsg(message, MsgTypeOf<Message>);
    }

    /// Any 16-bit value can come back, named or not. Throws FormatError for fewer than two bytes.
    static Msg::MsgType UnpackMsgType(std::string_view body);

    /// Merges the payload into `message`. Throws FormatError if it is not an encoding of that message.
    static void UnpackMsg(std::string_view body, google::protobuf::Message& message);

    template <class Message>
    static Message UnpackMsg(std::string_view body) {
        Message message;
        UnpackMsg(body, message);
        return message;
    }

    /// The moment in UTC as "yyyyMMddHHmmss".
    static std::string Time2String(DateTime time);

    /// The reverse of Time2String. Throws FormatError.
    static DateTime String2Time(std::string_view text);

    /// From the start of 2017 on the local clock.
    static Duration TimeSince2017(DateTime time);

    /// An id in base 63, as players see it. A negative one is read as unsigned.
    static std::string ID2String(int64_t id);

    /// An id that is greater than all given before in this process while the clock goes forward: at most 10,000 in
    /// each tenth of a second, after which a caller waits for the next. Any thread may ask.
    static int64_t getid();
    static int64_t UniqueLong() { return getid(); }
    static std::string UniqueString() { return ID2String(getid()); }

    /// Gives each word a capital and then small letters; a word in capitals stays as it is.
    static std::string TitleStr(std::string_view text);

    /// Title-cases the first word only, and leaves single spaces between the words.
    static std::string FirstUp(std::string_view text);
};
