/*
 * Copies a line said in a team battle room into a record, with its sender, room and sending time
 * as a `DateTime`.
 */
#include "data/records/MyTeamBattleChat.h"

#include "data/ServerValues.h"

Shared<MyTeamBattleChat> MyTeamBattleChat::ParseFrom(const Msg::TeamBattleChat& message) {
    const auto record = MakeShared<MyTeamBattleChat>();
    record->id = message.id();
    record->msg = message.msg();
    record->sendAt = SecondsAgo(message.sendat());
    record->senderId = message.senderid();
    record->roomId = message.roomid();
    return record;
}
