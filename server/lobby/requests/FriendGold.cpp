/*
 * Lets a player give a friend gold once per daily period, counted separately for each direction of
 * a friendship. The check and the day written afterwards both use the giver's own record, and the
 * gold travels as a reward on a stored mail. The receiver is then pushed the mail as it was
 * delivered.
 */
#include "server/lobby/requests/FriendGold.h"

#include "server/records/FriendRecords.h"
#include "server/records/MailRecords.h"
#include "server/world/Pushes.h"
#include "server/world/Schedule.h"

namespace Server::FriendGold {

namespace {

// A giver without a record has sent nothing. Only an entry equal to today blocks, so older days
// need no clearing; the next gift overwrites them.
bool GaveToday(const World& world, PlayerId from, PlayerId to, std::int64_t today) {
    const Friendships* side = world.Records.Friends.Find(from);
    if (side == nullptr) {
        return false;
    }
    const auto sent = side->gold_sent_day().find(to);
    return sent != side->gold_sent_day().end() && sent->second == today;
}

} // namespace

bool Give(World& world, const Msg::Player& from, PlayerId to) {
    const std::int64_t today = Schedule::CurrentPeriod(Schedule::Day);
    if (!FriendRecords::AreFriends(world.Records, from.id(), to) || GaveToday(world, from.id(), to, today)) {
        return false;
    }
    world.Records.Friends.Edit(from.id(), [&](Friendships& mine) { (*mine.mutable_gold_sent_day())[to] = today; });
    StoredMail mail;
    mail.set_title("[[friend_gold_mail_title]]");
    mail.set_content("[[friend_gold_mail_content]]");
    mail.set_sender(from.id());
    mail.set_sender_name(from.name());
    Msg::MailReward& gold = *mail.add_rewards();
    gold.set_rewardtype(Msg::Gold);
    gold.set_num(world.Data.Settings<Config::game_config>()->friend_gold());
    const StoredMail delivered = MailRecords::Deliver(world.Records, to, mail, true);
    Pushes::ToPlayer(world, to, MailRecords::ToFriendMail(delivered));
    return true;
}

} // namespace Server::FriendGold
