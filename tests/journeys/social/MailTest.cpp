#include "data/GameData.h"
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

} // namespace

TEST(Mail, EveryKindOfAttachmentShows) {
    GameRig rig;
    rig.EnterMenu();
    GameData::Mails.clear();
    AddMail(1, "[[system_mail_welcome_title]]",
            {RewardOf(Msg::Gold, 0, 200), RewardOf(Msg::Gem, 0, 20), RewardOf(Msg::CaptainPice, 3, 5),
             RewardOf(Msg::ShipSkin, 2, 1), RewardOf(Msg::AvatarBorder, 2, 1), RewardOf(Msg::Err, 0, 9)},
            true, 0);
    AddMail(2, "[[system_mail_iron_title]]", {}, true, 3);
    AddMail(3, "[[system_mail_iron_title]]", {}, false, 1);
    MenuMgr::Ins->ShowMail();
    rig.WaitFor("MailPanel");
    rig.RunFor(1);
    rig.Tap("MailPanel/Mail1");
    rig.RunFor(1);
    rig.Shoot("social/mail");
}
