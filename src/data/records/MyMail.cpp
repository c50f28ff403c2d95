/*
 * Copies a mail of the game and its rewards into a record, and adds the looked mark, which the
 * message does not carry.
 */
#include "data/records/MyMail.h"

#include "data/GameData.h"
#include "data/ServerValues.h"

Shared<MyMail> MyMail::ParseFrom(const Msg::Mail& message) {
    const auto record = MakeShared<MyMail>();
    record->id = message.id();
    record->title = message.title();
    record->content = message.content();
    record->sendAt = SecondsAgo(message.sendat());
    record->isRead = message.isread();
    record->isReceived = message.isreceived();
    record->rewards = {message.rewards().begin(), message.rewards().end()};
    // The flag is false here and true in `MyFriendMail`.
    record->isLooked = GameData::LoadMailLooked(message.id(), false);
    return record;
}
