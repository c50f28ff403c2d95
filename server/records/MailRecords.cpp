/*
 * Files mail in a player's mailbox and turns stored mail into the two messages that the client
 * reads. `Deliver` sets the id and the time itself, over whatever the caller put there.
 */
#include "server/records/MailRecords.h"

#include "server/WorldClock.h"

#include <algorithm>

namespace Server::MailRecords {
namespace {

// System and friend mail share one numbering: with 7 the highest in one list and 9 in the other,
// the next is 10, and an empty box starts at 1. Once the highest mail is gone, its number is given
// again.
std::int64_t NextId(const Mailbox& box) {
    std::int64_t highest = 0;
    for (const auto* list : {&box.mails(), &box.friend_mails()}) {
        for (const StoredMail& mail : *list) {
            highest = std::max(highest, mail.id());
        }
    }
    return highest + 1;
}

std::int64_t AgeOf(const StoredMail& mail) {
    return std::max<std::int64_t>(0, WorldClock::Now() - mail.sent_at());
}

} // namespace

StoredMail Deliver(WorldRecords& records, PlayerId to, StoredMail mail, bool fromFriend) {
    records.Mail.Edit(to, [&](Mailbox& box) {
        // Numbered before it is added, as the id comes from what the box holds. The change writes
        // to the by-value parameter, so the mail returned carries the same id and time.
        mail.set_id(NextId(box));
        mail.set_sent_at(WorldClock::Now());
        *(fromFriend ? box.add_friend_mails() : box.add_mails()) = mail;
    });
    return mail;
}

Msg::Mail ToMail(const StoredMail& mail) {
    Msg::Mail sent;
    sent.set_id(mail.id());
    sent.set_title(mail.title());
    sent.set_content(mail.content());
    sent.set_sendat(AgeOf(mail));
    sent.set_isread(mail.read());
    sent.set_isreceived(mail.received());
    *sent.mutable_rewards() = mail.rewards();
    return sent;
}

Msg::FriendMail ToFriendMail(const StoredMail& mail) {
    Msg::FriendMail sent;
    sent.set_id(mail.id());
    sent.set_title(mail.title());
    sent.set_content(mail.content());
    sent.set_sendat(AgeOf(mail));
    sent.set_isread(mail.read());
    sent.set_sendname(mail.sender_name());
    *sent.mutable_rewards() = mail.rewards();
    sent.set_sendid(mail.sender());
    return sent;
}

} // namespace Server::MailRecords
