/*
 * Copies a friend's message into a record of its own and turns each chat line into its own record
 * as well, in the order in which the message lists them.
 */
#include "data/records/MyFriend.h"

Shared<MyFriend> MyFriend::ParseFrom(const Msg::Friend& message) {
    const auto record = MakeShared<MyFriend>();
    record->id = message.id();
    record->avatar = message.avatar();
    record->name = message.name();
    record->score = message.score();
    record->state = message.state();
    record->yiriName = message.yiriname();
    record->yiriId = message.yiriid();
    record->isSendedGold = message.issendedgold();
    for (const Msg::FriendChat& line : message.chats()) {
        record->chatList.push_back(MyFriendChat::ParseFrom(line));
    }
    return record;
}
