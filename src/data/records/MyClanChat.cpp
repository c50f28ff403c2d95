/*
 * Turns a clan chat message into a record, with its age in seconds made a moment; msgType later
 * selects the tab.
 */
#include "data/records/MyClanChat.h"

#include "data/ServerValues.h"

Shared<MyClanChat> MyClanChat::ParseFrom(const Msg::ClanChat& message) {
    const auto record = MakeShared<MyClanChat>();
    record->id = message.id();
    record->msg = message.msg();
    record->sendAt = SecondsAgo(message.sendat());
    record->senderId = message.senderid();
    record->msgType = message.msgtype();
    return record;
}
