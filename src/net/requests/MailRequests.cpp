/*
 * Fetches, reads, deletes and claims mail in two mailboxes, `Mails` and `FriendMails`. The server
 * decides first, and the cached mailbox follows its verdict. The two differ after a claim: an
 * ordinary mail stays and is marked received, while a friend's mail is removed. Passing `All` as
 * the id claims the whole mailbox.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/account/PaymentSession.h"
#include "net/Hotfix.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

/// A mail that the server no longer knows is dropped.
template <class Mailbox>
void MarkRead(Mailbox& mails, int64_t id, bool known) {
    if (!known) {
        mails.erase(id);
    } else if (const auto mail = mails.ValueOr(id)) {
        // An id that is not in the mailbox gives an empty result here and is passed over.
        mail->isRead = true;
    }
}

// Grants the rewards on each call without looking at `isReceived`. `ClaimAllMail` tests that flag
// beforehand, and a single claim goes by the server's verdict.
void Claim(MyMail& mail) {
    std::ranges::for_each(mail.rewards, Rewards::AddMailReward);
    mail.isReceived = true;
}

void Claim(const MyFriendMail& mail) {
    std::ranges::for_each(mail.rewards, Rewards::AddMailReward);
    // The sender gets the same flag that a gift of gold sets. If the sender is no longer in the
    // friend map, this step is skipped and the mail is still claimed.
    if (const auto sender = GameData::MyFriends.ValueOr(mail.senderId)) {
        sender->isSendedGold = true;
    }
    // Erased last, since the steps before it still read the mail.
    GameData::FriendMails.erase(mail.id);
}

void ClaimAllMail() {
    for (const auto& [id, mail] : GameData::Mails) {
        // Mails without rewards stay unread, and those already received are not granted a second
        // time.
        if (!mail->rewards.empty() && !mail->isReceived) {
            Claim(*mail);
            mail->isRead = true;
        }
    }
}

void ClaimAllFriendMail() {
    // `Claim` erases from `FriendMails`, which would invalidate a loop over that map. The loop
    // runs over a copy instead, and the copy also keeps each mail alive after its entry is erased.
    const auto beforeClaims = GameData::FriendMails;
    for (const auto& [id, mail] : beforeClaims) {
        if (!mail->rewards.empty()) {
            Claim(*mail);
            mail->isRead = true;
        }
    }
}

} // namespace

Task<> MainClient::MailRecords() {
    PATCH_POINT(MainClient::MailRecords);
    const auto merge = [](const Msg::MailRecordsA& answer) { RefillById(GameData::Mails, answer.mails()); };
    co_await DoRequest(Msg::MailRecordsR(), merge);
}

Task<> MainClient::FriendMailRecords() {
    PATCH_POINT(MainClient::FriendMailRecords);
    const auto merge = [](const Msg::FriendMailRecordsA& answer) { RefillById(GameData::FriendMails, answer.mails()); };
    co_await DoRequest(Msg::FriendMailRecordsR(), merge);
}

Task<bool> MainClient::ReadMail(int64_t mailId) {
    PATCH_POINT(MainClient::ReadMail, mailId);
    Msg::ReadMailR request;
    request.set_mailid(mailId);
    const auto answer = co_await DoRequestEasy(request);
    MarkRead(GameData::Mails, mailId, answer.ok());
    co_return answer.ok();
}

Task<bool> MainClient::ReadFriendMail(int64_t mailId) {
    PATCH_POINT(MainClient::ReadFriendMail, mailId);
    Msg::ReadFriendMailR request;
    request.set_mailid(mailId);
    const auto answer = co_await DoRequestEasy(request);
    MarkRead(GameData::FriendMails, mailId, answer.ok());
    co_return answer.ok();
}

Task<> MainClient::DeleteEmail(int64_t id) {
    PATCH_POINT(MainClient::DeleteEmail, id);
    Msg::DeleteEmailR request;
    request.set_id(id);
    // The mail is erased whatever the answer says, as its content is not looked at.
    const auto merge = [id](const Msg::DeleteEmailA&) { GameData::Mails.erase(id); };
    co_await DoRequest(request, merge);
}

Task<bool> MainClient::ReceveiMailReward(int64_t mailId) {
    PATCH_POINT(MainClient::ReceveiMailReward, mailId);
    Msg::ReceveiMailRewardR request;
    request.set_mailid(mailId);
    // `Sign` works on the request itself, so it has to come before the sending.
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.ok() && mailId == All) {
        ClaimAllMail();
    } else if (const auto mail = GameData::Mails.ValueOr(mailId); mail && answer.ok()) {
        Claim(*mail);
    }
    co_return answer.ok();
}

Task<bool> MainClient::ReceveiFriendMailReward(int64_t mailId) {
    PATCH_POINT(MainClient::ReceveiFriendMailReward, mailId);
    Msg::ReceveiFriendMailRewardR request;
    request.set_mailid(mailId);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.ok() && mailId == All) {
        ClaimAllFriendMail();
    } else if (const auto mail = GameData::FriendMails.ValueOr(mailId); mail && answer.ok()) {
        Claim(*mail);
    }
    co_return answer.ok();
}
