/*
 * Turns a clan room message into a record; the send time arrives as an age in seconds and becomes
 * a fixed moment.
 */
#include "data/records/MyClanBattleChat.h"

#include "data/ServerValues.h"

Shared<MyClanBattleChat> MyClanBattleChat::ParseFrom(const Msg::ClanBattleChat& message) {
    const auto record = MakeShared<MyClanBattleChat>();
    record->id = message.id();
    record->msg = message.msg();
    record->sendAt = SecondsAgo(message.sendat());
    record->senderId = message.senderid();
    record->roomId = message.roomid();
    return record;
}
