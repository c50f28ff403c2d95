#pragma once

#include "server/store/account.pb.h"

/// Lines of chat as every conversation keeps them: clan chat in `Clan::chats`, the world and private chats on
/// `WorldRecords::Chats`, a room's in `TeamRoom::Chat`.
///
///     caller.Game.Records.Chats.Edit(RecordKeys::WorldChat, [&](Conversation& chat) {
///         line = ChatRecords::Append(*chat.mutable_lines(), caller.Player().id(), text);
///     });
namespace Server::ChatRecords {

/// How many lines each conversation keeps, and sends.
constexpr int KeptLines = 100;

/// Adds a line from that sender (0 for the system) now, numbered after the newest, drops the oldest beyond
/// `KeptLines`, and returns a copy of it as stored.
ChatLine Append(google::protobuf::RepeatedPtrField<ChatLine>& lines, std::int64_t sender, std::string text,
                int kind = 0);

/// Seconds since it was sent, as the messages' `sendAt` says.
std::int64_t AgeOf(const ChatLine& line);

} // namespace Server::ChatRecords
