// The mailbox: the game's mail with its attachments, and friends' mail with their gifts. Claims pay through the
// wallet once; a friend's gold is sent back to him the first time that day.

#include "rules/RewardNumberings.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/FriendGold.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/FriendRecords.h"
#include "server/records/MailRecords.h"
#include "server/world/Pushes.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

// Handlers for a player's mailbox, which holds two separate lists: the game's mails and friends'
// mails. Each change goes through Records.Mail.Edit under the caller's id, while listing only
// reads. Rows of the system_mail table become stored mails in DeliverEarnedMail, which SendMail
// runs before it builds its answer. A claimed game mail stays in its list and is marked received,
// whereas a claimed friend mail is erased. AllMail, as the mail id of a claim, stands for the
// whole list.
constexpr std::int64_t AllMail = -1;

using MailList = google::protobuf::RepeatedPtrField<StoredMail>;

// The pointer goes into the list itself, so it is good only until the list changes. Null when no
// mail has the id.
StoredMail* FindIn(MailList& mails, std::int64_t id) {
    const auto found = std::ranges::find(mails, id, &StoredMail::id);
    return found != mails.end() ? &*found : nullptr;
}

// A player without a mailbox gets one shared empty box, so listing his mail needs no null check
// and creates no record.
const Mailbox& BoxOf(const Caller& caller) {
    static const Mailbox empty;
    const Mailbox* box = caller.Game.Records.Mail.Find(caller.Player().id());
    return box != nullptr ? *box : empty;
}

void Grant(Wallet& wallet, const StoredMail& mail) {
    for (const Msg::MailReward& reward : mail.rewards()) {
        wallet.Grant(RewardNumberings::Mail(reward.rewardtype(), reward.configid(), reward.num(), reward.picetype()));
    }
}

// A mail without rewards is never claimable, and so can be deleted at once.
bool Claimable(const StoredMail& mail) {
    return mail.rewards_size() > 0 && !mail.received();
}

void SendMail(const Caller& caller, const Msg::MailRecordsR&, Msg::MailRecordsA& answer) {
    DeliverEarnedMail(caller.Game, caller.Me);
    for (const StoredMail& mail : BoxOf(caller).mails()) {
        *answer.add_mails() = MailRecords::ToMail(mail);
    }
}

void SendFriendMail(const Caller& caller, const Msg::FriendMailRecordsR&, Msg::FriendMailRecordsA& answer) {
    for (const StoredMail& mail : BoxOf(caller).friend_mails()) {
        *answer.add_mails() = MailRecords::ToFriendMail(mail);
    }
}

// One body for both lists, since both requests carry a mailid and both answers an ok. An unknown
// id changes nothing and answers false.
template <class Request, class Answer>
void Read(const Caller& caller, const Request& request, Answer& answer, bool friendMail) {
    caller.Game.Records.Mail.Edit(caller.Player().id(), [&](Mailbox& box) {
        StoredMail* mail = FindIn(friendMail ? *box.mutable_friend_mails() : *box.mutable_mails(), request.mailid());
        answer.set_ok(mail != nullptr);
        if (mail != nullptr) {
            mail->set_read(true);
        }
    });
}

void ReadMail(const Caller& caller, const Msg::ReadMailR& request, Msg::ReadMailA& answer) {
    Read(caller, request, answer, false);
}

void ReadFriendMail(const Caller& caller, const Msg::ReadFriendMailR& request, Msg::ReadFriendMailA& answer) {
    Read(caller, request, answer, true);
}

void ClaimMail(const Caller& caller, const Msg::ReceveiMailRewardR& request, Msg::ReceveiMailRewardA& answer) {
    Wallet wallet(caller);
    caller.Game.Records.Mail.Edit(caller.Player().id(), [&](Mailbox& box) {
        bool claimed = false;
        for (StoredMail& mail : *box.mutable_mails()) {
            // Claimable is tested for a single id too, so asking again for the same mail pays
            // nothing and answers false.
            if ((request.mailid() == AllMail || mail.id() == request.mailid()) && Claimable(mail)) {
                Grant(wallet, mail);
                mail.set_received(true);
                mail.set_read(true);
                claimed = true;
            }
        }
        answer.set_ok(claimed);
    });
}

void ClaimFriendMail(const Caller& caller, const Msg::ReceveiFriendMailRewardR& request,
                     Msg::ReceveiFriendMailRewardA& answer) {
    Wallet wallet(caller);
    std::vector<PlayerId> senders;
    caller.Game.Records.Mail.Edit(caller.Player().id(), [&](Mailbox& box) {
        bool claimed = false;
        // The predicate pays as well as chooses, so it must run just once for each mail. Erasing
        // the mail is what stops a second claim, as no received flag is set here.
        EraseIf(*box.mutable_friend_mails(), [&](const StoredMail& mail) {
            // Claiming all passes over mails without rewards and leaves them in the list. Naming
            // one by its id removes it even if it has none.
            const bool asked = request.mailid() == AllMail ? mail.rewards_size() > 0 : mail.id() == request.mailid();
            if (asked) {
                Grant(wallet, mail);
                senders.push_back(mail.sender());
                claimed = true;
            }
            return asked;
        });
        answer.set_ok(claimed);
    });
    // Done after the edit of this mailbox has ended. A sender of two claimed mails is in the list
    // twice.
    for (const PlayerId sender : senders) {
        FriendGold::Give(caller.Game, caller.Player(), sender);
    }
}

void DeleteMail(const Caller& caller, const Msg::DeleteEmailR& request, Msg::DeleteEmailA&) {
    caller.Game.Records.Mail.Edit(caller.Player().id(), [&](Mailbox& box) {
        // An attachment that is not yet claimed keeps its mail.
        EraseIf(*box.mutable_mails(),
                [&](const StoredMail& mail) { return mail.id() == request.id() && !Claimable(mail); });
    });
}

// A maximum of 0 means no upper limit: levels 5 to 0 admit everyone from level 5, while 5 to 10
// refuse level 11. Rows addressed to certain players, clans, nationalities or systems are not sent
// at all.
bool Earned(const Config::system_mail::Record& row, const Msg::Player& player) {
    const bool inLevels = player.lv() >= row.min_level() && (row.max_level() == 0 || player.lv() <= row.max_level());
    const bool inScores =
        player.score() >= row.min_score() && (row.max_score() == 0 || player.score() <= row.max_score());
    const bool forAll = row.mail_to_player_id().empty() && row.mail_to_clan_id().empty() &&
                        row.mail_to_nationality_list().empty() && row.mail_to_os().empty();
    return row.active() == 1 && inLevels && inScores && forAll;
}

StoredMail MailOf(const Config::system_mail::Record& row) {
    StoredMail mail;
    mail.set_title(row.title_key());
    mail.set_content(row.content_key());
    mail.set_sender_name(row.sender());
    // Only amounts above zero become rewards: 100 gold and 0 gems give one reward, and a row with
    // neither gives a plain letter.
    for (const auto& [kind, amount] : {std::pair{Msg::Gold, row.gold()}, std::pair{Msg::Gem, row.gem()}}) {
        if (amount > 0) {
            Msg::MailReward& reward = *mail.add_rewards();
            reward.set_rewardtype(kind);
            reward.set_num(amount);
        }
    }
    return mail;
}

} // namespace

void DeliverEarnedMail(World& world, const Account& account) {
    const PlayerId player = account.player().id();
    const Mailbox* box = world.Records.Mail.Find(player);
    for (const auto& row : world.Data.Get<Config::system_mail>()->records()) {
        const bool sent = box != nullptr && Holds(box->system_mails_sent(), row.id());
        if (sent || !Earned(row, account.player())) {
            continue;
        }
        // The row's id is noted in the mailbox, so the next call skips the row even if the player
        // has deleted the mail since.
        world.Records.Mail.Edit(player, [&](Mailbox& mine) { mine.add_system_mails_sent(row.id()); });
        const StoredMail mail = MailRecords::Deliver(world.Records, player, MailOf(row));
        Pushes::ToPlayer(world, player, MailRecords::ToMail(mail));
        // Looked up again because the box may have been null until this delivery, and the next row
        // must be checked against the current list.
        box = world.Records.Mail.Find(player);
    }
}

void AddMailRequests(Router& router) {
    router.Add(SendMail);
    router.Add(SendFriendMail);
    router.Add(ReadMail);
    router.Add(ReadFriendMail);
    router.Add(ClaimMail);
    router.Add(ClaimFriendMail);
    router.Add(DeleteMail);
}

} // namespace Server
