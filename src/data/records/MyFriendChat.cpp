/*
 * Copies a line of private chat into a record, and turns its sending time into a `DateTime` on the
 * way.
 */
#include "data/records/MyFriendChat.h"

#include "data/ServerValues.h"

Shared<MyFriendChat> MyFriendChat::ParseFrom(const Msg::FriendChat& message) {
    const auto record = MakeShared<MyFriendChat>();
    record->id = message.id();
    record->msg = message.msg();
    record->sendAt = SecondsAgo(message.sendat());
    record->senderId = message.senderid();
    record->friendId = message.friendid();
    return record;
}
