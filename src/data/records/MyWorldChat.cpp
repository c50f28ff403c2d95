/*
 * Copies a line of world chat into a record; its text is kept unsplit, and its sending time
 * becomes a `DateTime`.
 */
#include "data/records/MyWorldChat.h"

#include "data/ServerValues.h"

Shared<MyWorldChat> MyWorldChat::ParseFrom(const Msg::WorldChat& message) {
    const auto record = MakeShared<MyWorldChat>();
    record->id = message.id();
    record->msg = message.msg();
    record->sendAt = SecondsAgo(message.sendat());
    record->senderId = message.senderid();
    record->replyName = message.replyname();
    return record;
}
