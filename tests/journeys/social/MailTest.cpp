/*
 * Follows mails from arrival to receipt, both the system's own and the gold sent by friends. Mails
 * that only need to be shown are written into GameData::Mails, while gifts to be received are
 * delivered into the server's mailbox and then fetched by the client. Payments are measured
 * against a balance read beforehand, so the starting amount doesn't matter. The stored account
 * changes before the menu bar has finished counting, which is why the bar is read only after a
 * wait.
 */
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "server/LocalServer.h"
#include "server/records/FriendRecords.h"
#include "server/records/MailRecords.h"
#include "tests/journeys/menu/BarCounts.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/mail/MailSceneMgr.h"

#include <gtest/gtest.h>

namespace {

Msg::MailReward RewardOf(Msg::MailRewardType kind, int configId, int num) {
    Msg::MailReward reward;
    reward.set_rewardtype(kind);
    reward.set_configid(configId);
    reward.set_num(num);
    return reward;
}

// The mail goes into the client's map alone and the server has no record of it, so it serves to
// fill the panel and not to be received. An id used twice replaces the earlier mail.
Shared<MyMail> AddMail(int64_t id, std::string title, std::vector<Msg::MailReward> rewards, bool isRead,
                       int ageInDays) {
    auto mail = MakeShared<MyMail>();
    mail->id = id;
    mail->title = std::move(title);
    mail->content = "[[system_mail_welcome_content]]";
    mail->rewards = std::move(rewards);
    mail->isRead = isRead;
    mail->sendAt = DateTime::Now() - Duration::FromDays(ageInDays);
    GameData::Mails[id] = mail;
    return mail;
}

/// Three of the seeded players are friends, and each has sent his daily gold as a friend mail.
std::vector<int64_t> SendFriendsGold(GameRig& rig, int each) {
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    Server::WorldRecords& records = rig.TheServer().Records();
    std::vector<int64_t> mails;
    for (const auto& [id, account] : rig.TheServer().Players().All()) {
        // Takes the first three seeded accounts and passes over everyone else. With fewer seeded
        // players the list comes out shorter, so the caller checks its size.
        if (!account.seeded() || mails.size() == 3) {
            continue;
        }
        Server::FriendRecords::Befriend(records, me, id);
        Server::StoredMail gift;
        gift.set_title("[[friend_gold_mail_title]]");
        gift.set_content("[[friend_gold_mail_content]]");
        gift.set_sender(id);
        gift.set_sender_name(account.player().name());
        gift.add_rewards()->set_rewardtype(Msg::Gold);
        // Index 0 is the reward added just above; it has to be added before it can be changed.
        gift.mutable_rewards(0)->set_num(each);
        // The id is given on delivery, and the test needs it to find the row in the panel, which
        // is named Mail followed by that id.
        mails.push_back(Server::MailRecords::Deliver(records, me, gift, true).id());
    }
    // The records were changed on the server without the client taking part, so it must fetch the
    // friends and their mails before the panel can show them.
    rig.Await(MainClient::Ins->GetFriendsList(""));
    rig.Await(MainClient::Ins->FriendMailRecords());
    return mails;
}

} // namespace

TEST(Mail, EveryKindOfAttachmentShows) {
    GameRig rig;
    rig.EnterMenu();
    GameData::Mails.clear();
    // One mail carries rewards of several kinds, Err among them, so a single picture shows how
    // each is drawn. Beyond the waits, that picture is the result of this test.
    AddMail(1, "[[system_mail_welcome_title]]",
            {RewardOf(Msg::Gold, 0, 200), RewardOf(Msg::Gem, 0, 20), RewardOf(Msg::CaptainPice, 3, 5),
             RewardOf(Msg::ShipSkin, 2, 1), RewardOf(Msg::AvatarBorder, 2, 1), RewardOf(Msg::Err, 0, 9)},
            true, 0);
    // Neither of these has a reward; one is read and the other unread, so the list shows both
    // states side by side.
    AddMail(2, "[[system_mail_iron_title]]", {}, true, 3);
    AddMail(3, "[[system_mail_iron_title]]", {}, false, 1);
    MenuMgr::Ins->ShowMail();
    rig.WaitFor("MailPanel");
    rig.RunFor(1);
    rig.Tap("MailPanel/Mail1");
    rig.RunFor(1);
    rig.Shoot("social/mail");
}

TEST(Mail, TheWelcomeMailIsNewThenReadThenReceived) {
    GameRig rig;
    rig.EnterMenu();
    const int gold = rig.StoredAccount().player().gold();
    const int gems = rig.StoredAccount().player().gem();
    rig.Tap("MailBtn");
    rig.WaitFor("MailPanel/Mail1");
    EXPECT_TRUE(rig.WaitFor("Mail1/NewTag")->Active());
    rig.RunFor(1);
    rig.Shoot("social/mail_new");
    rig.Tap("MailPanel/Mail1");
    // Opening a mail marks it as read and nothing more. The reward is a step of its own, so the
    // two flags are awaited one after the other.
    rig.RunUntil([] { return GameData::Mails.at(1)->isRead; });
    rig.Tap("ReceiveBtn");
    rig.RunUntil([] { return GameData::Mails.at(1)->isReceived; });
    rig.RunFor(2);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + 200);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + 20);
    EXPECT_TRUE(rig.CanReach("DeleteBtn"));
    AwaitBarCounts(rig);
    rig.Shoot("social/mail_received");
    rig.Tap("ReceiveAllBtn");
    rig.RunFor(1);
    // The welcome mail's 200 must not be paid again: receiving all adds only the 800 still waiting
    // in the box.
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + 200 + 800);
    rig.Tap("MailPanel/Close");
    rig.RunFor(1);
    MenuMgr::Ins->ShowMail();
    // The tag is expected to be present in the row but switched off, so it is looked up with Find
    // as a child and then asked for its state.
    EXPECT_FALSE(rig.WaitFor("MailPanel/Mail1")->Find("NewTag")->Active());
}

TEST(Mail, AFriendsGoldIsReceivedAndSentBackOnce) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    Server::PlayerId giver = 0;
    for (const auto& [id, account] : rig.TheServer().Players().All()) {
        if (account.seeded()) {
            giver = id;
            break;
        }
    }
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    Server::WorldRecords& records = rig.TheServer().Records();
    Server::FriendRecords::Befriend(records, me, giver);
    Server::StoredMail gift;
    gift.set_title("[[friend_gold_mail_title]]");
    gift.set_content("[[friend_gold_mail_content]]");
    gift.set_sender(giver);
    gift.set_sender_name("<b>浪里白条</b>");
    gift.add_rewards()->set_rewardtype(Msg::Gold);
    gift.mutable_rewards(0)->set_num(20);
    const std::int64_t mailId = Server::MailRecords::Deliver(records, me, gift, true).id();
    rig.Await(MainClient::Ins->GetFriendsList(""));
    rig.Await(MainClient::Ins->FriendMailRecords());
    const int gold = rig.StoredAccount().player().gold();
    MenuMgr::Ins->ShowMail();
    rig.WaitFor("MailPanel");
    rig.RunFor(1);
    rig.Tap("FriendTab");
    rig.Tap(rig.WaitFor(fmt::format("MailPanel/Mail{}", mailId)));
    rig.RunFor(1);
    // The label offers to receive the gold and send some back, so the single tap below has to do
    // both.
    EXPECT_EQ(rig.TextOf("ReceiveBtn/Text"), "领取并回赠");
    rig.Shoot("social/mail_friend");
    rig.Tap("ReceiveBtn");
    // A friend's mail leaves the client's map once it is received, whereas a system mail stays
    // there and is flagged.
    rig.RunUntil([] { return GameData::FriendMails.empty(); });
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + 20);
    // The gift sent back is a mail in the giver's box. The flag on the friend then shows that this
    // player's gold to him has gone out, just as if he had sent it from the friends panel.
    const Server::Mailbox* theirs = records.Mail.Find(giver);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->friend_mails_size(), 1);
    EXPECT_TRUE(GameData::MyFriends.at(giver)->isSendedGold);
}

// The rest, taken at once while the first gift's coins are still flying, is written at once; the first gift's count
// then ends on the whole balance, and a part bought next costs its price.
TEST(Mail, TakingTheRestWhileOneGiftStillFliesLeavesTheBarOnTheBalance) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    constexpr int Each = 20;
    const std::vector<int64_t> mails = SendFriendsGold(rig, Each);
    ASSERT_EQ(mails.size(), 3U);
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("MailBtn");
    rig.WaitFor("MailPanel");
    rig.Tap("FriendTab");
    rig.Tap(rig.WaitFor(fmt::format("MailPanel/Mail{}", mails.front())));
    rig.Tap("ReceiveBtn");
    // Waits for the first mail to go and not for its coins to land. A longer wait here would let
    // the flight end, and the second tap would no longer fall into it.
    rig.RunUntil([&] { return !GameData::FriendMails.contains(mails.front()); });
    rig.Tap("ReceiveAllBtn");
    rig.RunUntil([] { return GameData::FriendMails.empty(); });
    // With three gifts of 20 the balance and the bar must both end 60 higher, but the bar gets
    // there later and has to come to rest first.
    AwaitBarCounts(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + 3 * Each);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(gold + 3 * Each));

    rig.Tap("MailPanel/Close");
    rig.RunUntil([&] { return !rig.IsShown("MailPanel"); });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    // The price is taken from the first entry of the shop's list, so the check holds for whatever
    // that part costs.
    const int price = GameData::ShopPiceList.front()->price();
    rig.Tap(rig.ScrollTo("PartsItem/Btn"));
    rig.RunUntil([&] { return rig.StoredAccount().player().gold() == gold + 3 * Each - price; });
    // The stored balance is already right at this point; the short wait gives the bar time to
    // follow it.
    rig.RunFor(0.5f);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(gold + 3 * Each - price));
}
