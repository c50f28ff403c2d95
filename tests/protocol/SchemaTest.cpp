/*
 * Compares the protobuf schema, read through its descriptors, with fixed counts and codes, so that
 * a change to what peers exchange shows up. Codes are followed through MsgTypes to a message and
 * back. The names, text and equality that MessageValues gives are checked on small messages, and
 * decoding on a body with foreign fields.
 */
#include "protocol/Common.h"
#include "protocol/MessageValues.h"
#include "protocol/MsgTypes.h"

#include <gtest/gtest.h>

#include <map>

static_assert(MsgTypeOf<Msg::Ping> == 0 && MsgTypeOf<Msg::ExchangeSkinA> == 633);
static_assert(std::is_same_v<AnswerOf<Msg::JoinMatchR>, Msg::JoinMatchA>);

TEST(Schema, KeepsTheFieldsThatPeersSpeak) {
    const auto* file = Msg::Ping::descriptor()->file();
    std::map<std::string, int> fields;
    int enumerations = 0;
    for (int index = 0; index < file->message_type_count(); ++index) {
        const auto* message = file->message_type(index);
        enumerations += message->enum_type_count();
        for (int number = 0; number < message->field_count(); ++number) {
            const auto* field = message->field(number);
            // Counts by type and repetition, as in int32[] for a repeated int32; the names and
            // numbers of fields play no part.
            ++fields[std::string(field->type_name()) + (field->is_repeated() ? "[]" : "")];
        }
    }
    const std::map<std::string, int> expected = {
        {"int32", 703},  {"int32[]", 5}, {"int64", 321},  {"int64[]", 3},     {"string", 312},
        {"string[]", 2}, {"bool", 141},  {"enum", 118},   {"enum[]", 1},      {"float", 46},
        {"float[]", 2},  {"bytes[]", 1}, {"message", 52}, {"message[]", 103},
    };
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(file->message_type_count(), 633);
    EXPECT_EQ(file->enum_type_count(), 7);
    EXPECT_EQ(enumerations, 100);
}

TEST(Schema, EveryCodeButTheReservedOneNamesItsMessage) {
    constexpr int Reserved = 207;
    int requests = 0;
    // Starts at -1 and ends one past the last code, to try both sides of the range.
    for (int code = -1; code <= Msg::MsgType_MAX + 1; ++code) {
        const auto message = MsgTypes::Create(code);
        ASSERT_EQ(message != nullptr, code >= 0 && code != Reserved && code <= Msg::MsgType_MAX) << code;
        if (message) {
            EXPECT_EQ(MsgTypes::CodeOf(*message), code);
            // The reserved code has no message, so those after it sit one place lower: code 633
            // has index 632.
            EXPECT_EQ(message->GetDescriptor()->index(), code < Reserved ? code : code - 1);
        }
        requests += MsgTypes::AnswerTo(code) ? 1 : 0;
    }
    EXPECT_EQ(requests, 233);
}

TEST(MessageValues, ShowsResultsByName) {
    EXPECT_EQ(ResultName(Msg::EquipShipSkinA::Err_NotOwn), "ErrNotOwn");
    EXPECT_EQ(ResultName(Msg::ReceivePveRewardA::NotFinish_Err), "NotFinishErr");
    // The underscore goes, and a capital right after another is lowered: AT gives At, and MVPCnt
    // gives Mvpcnt.
    EXPECT_EQ(ResultName(Msg::AT_MVPCnt), "AtMvpcnt");
    EXPECT_EQ(ResultName(static_cast<Msg::RenameA::Rlt>(99)), "99");
}

TEST(MessageValues, PrintsAndComparesByField) {
    Msg::QueuingR queuing;
    queuing.set_playerid(7);
    Msg::Ready ready;
    ready.set_playerid(7);
    EXPECT_EQ(MessageText(queuing), R"({"PlayerID":"7"})");
    EXPECT_TRUE(MessagesEqual(ready, Msg::Ready(ready)));
    EXPECT_FALSE(MessagesEqual(ready, Msg::Ready()));
    // Both hold player 7, so only their types can tell them apart.
    EXPECT_FALSE(MessagesEqual(ready, queuing));
}

TEST(Schema, DropsWhatAPeerSendsBeyondTheSchemaWhenDecoding) {
    Msg::SyncLock lock;
    lock.set_senderid(5);
    lock.set_targetid(9);
    std::string body = Common::PackMsg(lock, Msg::TheSyncLock);
    // Field 3, which the lock does not declare, and field 2 again with a length where a number belongs.
    body += std::string{0x18, 0x07, 0x12, 0x01, 0x41};
    const auto decoded = Common::UnpackMsg<Msg::SyncLock>(body);
    EXPECT_EQ(decoded.targetid(), 9);
    // Protobuf by default keeps unknown fields and writes them out again, so equal bytes show that
    // they were dropped.
    EXPECT_EQ(Common::PackMsg(decoded, Msg::TheSyncLock), Common::PackMsg(lock, Msg::TheSyncLock));
}
