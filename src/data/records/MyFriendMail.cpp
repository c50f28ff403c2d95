/*
 * Copies a friend's mail and its rewards into a record. All of it comes from the message except
 * the looked mark.
 */
#include "data/records/MyFriendMail.h"

#include "data/GameData.h"
#include "data/ServerValues.h"

Shared<MyFriendMail> MyFriendMail::ParseFrom(const Msg::FriendMail& message) {
    const auto record = MakeShared<MyFriendMail>();
    record->id = message.id();
    record->title = message.title();
    record->content = message.content();
    record->sendAt = SecondsAgo(message.sendat());
    record->isRead = message.isread();
    record->senderName = message.sendname();
    record->senderId = message.sendid();
    record->rewards = {message.rewards().begin(), message.rewards().end()};
    // Loaded by mail id through `GameData`; the flag is true here and false in `MyMail`.
    record->isLooked = GameData::LoadMailLooked(message.id(), true);
    return record;
}
