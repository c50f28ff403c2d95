/*
 * Copies a pushed notice into a record with its type, text and sender, and turns its sending time
 * into a `DateTime`.
 */
#include "data/records/MyNotice.h"

#include "data/ServerValues.h"

Shared<MyNotice> MyNotice::ParseFrom(const Msg::Notice& message) {
    const auto record = MakeShared<MyNotice>();
    record->id = message.id();
    record->msgType = message.msgtype();
    record->msg = message.msg();
    record->sendAt = SecondsAgo(message.sendat());
    record->sender = message.sender();
    return record;
}
