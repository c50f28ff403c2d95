#pragma once

#include "server/records/WorldRecords.h"

/// A player's mail, kept in his `Mailbox` until he deletes it. Delivering stores it; pushing it to him if he is online
/// is the sender's part (`Pushes::ToPlayer`), and otherwise he finds it in his next mail list.
namespace Server::MailRecords {

/// Numbers and dates the mail, files it with his system mail or, when `fromFriend`, his friend mail, and returns it
/// as stored.
StoredMail Deliver(WorldRecords& records, PlayerId to, StoredMail mail, bool fromFriend = false);

/// As the client is sent them, with their age in seconds.
Msg::Mail ToMail(const StoredMail& mail);
Msg::FriendMail ToFriendMail(const StoredMail& mail);

} // namespace Server::MailRecords
