/*
 * Appends lines to a conversation's list, numbering and dating them and trimming the oldest, and
 * tells a line's age by the same clock.
 */
#include "server/records/ChatRecords.h"

#include "server/WorldClock.h"

#include <algorithm>

namespace Server::ChatRecords {

ChatLine Append(google::protobuf::RepeatedPtrField<ChatLine>& lines, std::int64_t sender, std::string text, int kind) {
    ChatLine& line = *lines.Add();
    // The new line is already in the list, so its predecessor stands at size - 2: after 41 comes
    // 42.
    line.set_id(lines.size() > 1 ? lines[lines.size() - 2].id() + 1 : 1);
    line.set_kind(kind);
    line.set_sender(sender);
    line.set_text(std::move(text));
    line.set_sent_at(WorldClock::Now());
    const ChatLine stored = line;
    if (lines.size() > KeptLines) {
        lines.DeleteSubrange(0, lines.size() - KeptLines);
    }
    return stored;
}

std::int64_t AgeOf(const ChatLine& line) {
    // A clock set back gives 0, not a negative age.
    return std::max<std::int64_t>(0, WorldClock::Now() - line.sent_at());
}

} // namespace Server::ChatRecords
