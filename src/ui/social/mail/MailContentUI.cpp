/*
 * Shows the mail chosen in the mailbox, and claims or deletes it. ChangeSelectedItem looks the id
 * up among the friend mails or the ordinary ones, by the open tab, then fills the texts and
 * rebuilds the attachments from one template per reward kind. RewardItems keeps each copy beside
 * its reward, so that a successful claim can send those same items flying. Claiming and deleting
 * then bring the list up to date through MailSceneMgr, whose Ins must be set by the time a mail is
 * chosen.
 */
#include "ui/social/mail/MailContentUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/mail/MailSceneMgr.h"

REGISTER(MailContentUI);

namespace {

// The main panel's buttons that other rewards fly to.
constexpr int ToCrew = 1;
constexpr int ToCaptains = 2;
constexpr int ToShips = 3;

// Turns a number counted from 1 into an index: with 4 sprites, 1 gives sprites[0] and 4 gives
// sprites[3], while 0 and 5 give null.
Shared<Sprite> EntryFrom(const std::vector<Shared<Sprite>>& sprites, int fromOne) {
    return fromOne >= 1 && fromOne <= std::ssize(sprites) ? sprites[fromOne - 1] : nullptr;
}

void SetChildSprite(const Ref<Node>& item, std::string_view child, const Shared<Sprite>& sprite) {
    if (const Ref<Image> image = item->Find<Image>(child)) {
        image->SetSprite(sprite);
        // Without a sprite the image is switched off, so a reward missing from the tables does not
        // show the template's picture.
        image->SetEnabled(static_cast<bool>(sprite));
    }
}

void SetChildName(const Ref<Node>& item, std::string_view child, const std::string& key) {
    if (const Ref<LanguageLabel> label = item->Find<LanguageLabel>(child)) {
        label->UpdateValue(key);
    }
}

} // namespace

void MailContentUI::ChangeSelectedItem(int64_t id) {
    // Receive and Delete send this id later on.
    CurId = id;
    const Ref<MailSceneMgr> mgr = MailSceneMgr::Ins;
    Mfm = nullptr;
    if (mgr->OnFriendTab()) {
        const Shared<MyFriendMail> mail = GameData::FriendMails.ValueOr(id);
        if (!mail) {
            return;
        }
        Mfm = mail;
        Title->UpdateValue(mail->title);
        Content->Show(mail->content, {Markup::Literal(mail->senderName)});
        ShowRewards(mail->rewards);
        const Shared<MyFriend> sender = GameData::MyFriends.ValueOr(mail->senderId);
        // Friend mail has no received flag to check here, so attachments alone make it claimable.
        // The caption offers a gift in return only if the sender is still among the friends and
        // isSendedGold is not set.
        ShowButtons(!mail->rewards.empty(), sender && !sender->isSendedGold);
    } else {
        const Shared<MyMail> mail = GameData::Mails.ValueOr(id);
        if (!mail) {
            return;
        }
        Title->UpdateValue(mail->title);
        Content->Show(mail->content, {});
        ShowRewards(mail->rewards);
        // An ordinary mail stays after its claim, so isReceived decides whether the button still
        // offers one.
        ShowButtons(!mail->rewards.empty() && !mail->isReceived, false);
    }
}

void MailContentUI::ShowRewards(const std::vector<Msg::MailReward>& rewards) {
    for (const Shown& shown : RewardItems) {
        // The old copies are destroyed before the list is cleared, as it is the only record of
        // them kept here.
        shown.Item->Destroy();
    }
    RewardItems.clear();
    for (const Msg::MailReward& reward : rewards) {
        // A kind that GetReward does not know is left out of RewardItems as well, so FlyRewards
        // never meets it.
        if (const Ref<Node> item = GetReward(reward)) {
            if (const Ref<Text> num = item->Find<Text>("Num")) {
                num->SetText(std::to_string(reward.num()));
            }
            RewardItems.push_back({reward, item});
        }
    }
}

void MailContentUI::ShowButtons(bool canReceive, bool giftBack) {
    // Just one of the two buttons shows at a time: a mail with something to claim cannot be
    // deleted from here until it is claimed.
    ReceiveBtn->SetActive(canReceive);
    DeleteBtn->SetActive(!canReceive);
    const Ref<LanguageLabel> caption = ReceiveBtn->Find<LanguageLabel>("Text");
    caption->UpdateValue(giftBack ? "[[friend_mail_receive]]" : "[[receive]]");
}

Ref<Node> MailContentUI::Copy(const Ref<Node>& original) const {
    const Ref<Node> item = original->Instantiate(Attachments);
    // Each copy is switched on itself, so the template may stay hidden in the layout.
    item->SetActive(true);
    return item;
}

Ref<Node> MailContentUI::GetReward(const Msg::MailReward& reward) const {
    // Currencies and tokens need only the amount, which ShowRewards writes into each copy. The
    // other kinds are also filled from the reward's configid.
    switch (reward.rewardtype()) {
    case Msg::Gold:
        return Copy(RewardGoldItem);
    case Msg::Gem:
        return Copy(RewardDiamondItem);
    case Msg::RmbToken:
        return Copy(RewardTokenItem);
    case Msg::CrewToken:
        return Copy(RewardCrewTokenItem);
    case Msg::ShipSkinToken:
        return Copy(RewardShipSkinTokenItem);
    case Msg::ShipModulePice: {
        const Ref<Node> item = Copy(RewardShipItem);
        FillShipPiece(item, reward);
        return item;
    }
    case Msg::CaptainPice: {
        const Ref<Node> item = Copy(RewardCaptainItem);
        FillCaptainPiece(item, reward.configid());
        return item;
    }
    case Msg::AvatarBorder: {
        const Ref<Node> item = Copy(RewardAvatarBorderItem);
        FillAvatarBorder(item, reward.configid());
        return item;
    }
    case Msg::ShipExpPackage: {
        const Ref<Node> item = Copy(RewardShipExpItem);
        FillShipExp(item, reward.configid());
        return item;
    }
    case Msg::ShipSkin: {
        const Ref<Node> item = Copy(RewardShipSkinItem);
        FillSkin(item, reward.configid());
        return item;
    }
    default:
        return nullptr;
    }
}

void MailContentUI::FillShipPiece(const Ref<Node>& item, const Msg::MailReward& reward) const {
    const auto ship = CfgMgr::GetRecordById<Config::ships>(reward.configid());
    // The picture depends on the kind of piece as well as on the ship; the background depends on
    // the ship's quality alone.
    SetChildSprite(item, "Icon",
                   ship ? ShipResources::GetShipAttrSpr(reward.picetype(), ship->type(), ship->sub_batch()) : nullptr);
    SetChildSprite(item, "Bg", ship ? ShipResources::GetShipAttrBgSprByQ(ship->quality()) : nullptr);
    SetChildName(item, "ShipName", ship ? ship->name() : "");
}

void MailContentUI::FillCaptainPiece(const Ref<Node>& item, int captainId) const {
    const auto captain = CfgMgr::GetRecordById<Config::captains>(captainId);
    // Captain ids count from 1 and the card sprites from 0, so captain 5 asks for card 4.
    SetChildSprite(item, "Icon", captain ? MenuMgr::Ins->GetCaptainCardSpr(captainId - 1) : nullptr);
    SetChildSprite(item, "Bg", captain ? EntryFrom(CaptainPiceBgSprs, captain->quality()) : nullptr);
}

void MailContentUI::FillAvatarBorder(const Ref<Node>& item, int configId) const {
    // Ids 1 and 2 have channels of their own; any other id, 0 included, takes the last one.
    const std::string& channel = configId == 1   ? GameConfig::IOSChannelId
                                 : configId == 2 ? GameConfig::TolvarChannelId
                                                 : GameConfig::ZelmarChannelId;
    SetChildSprite(item, "Image", ShipResources::GetAvatarBorder(channel));
}

void MailContentUI::FillShipExp(const Ref<Node>& item, int packageId) const {
    // The package id picks the sprite directly, with no table in between; an id without a sprite
    // switches the icon off.
    SetChildSprite(item, "Icon", EntryFrom(ShipExpSprs, packageId));
}

void MailContentUI::FillSkin(const Ref<Node>& item, int skinId) const {
    const auto skin = CfgMgr::GetRecordById<Config::ship_skin>(skinId);
    SetChildSprite(item, "Icon", skin ? ShipResources::GetShipSkin(skin->icon()) : nullptr);
    SetChildSprite(item, "Bg", skin ? ShipResources::GetShipAttrBgSprByQ(skin->quality()) : nullptr);
    // The ship is found through the skin's ship_id. If either row is missing, the ship's name is
    // hidden.
    const auto ship = skin ? CfgMgr::GetRecordById<Config::ships>(skin->ship_id()) : nullptr;
    if (const Ref<Node> shipName = item->Find("ShipName")) {
        shipName->SetActive(static_cast<bool>(ship));
    }
    SetChildName(item, "ShipName", ship ? ship->name() : "");
    SetChildName(item, "Name", skin ? skin->name() : "");
    const int quality = skin ? skin->quality() : 0;
    // A missing skin counts as quality 0 and so keeps the template's outline. Quality 3 takes
    // ShipNameColors[2].
    if (const Ref<Text> name = item->Find<Text>("Name");
        name && quality >= 1 && quality <= std::ssize(GameConfig::ShipNameColors)) {
        name->Outline = 3;
        name->OutlineColor = GameConfig::ShipNameColors[quality - 1];
    }
}

void MailContentUI::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive());
}

void MailContentUI::Delete() {
    Audio::Play(SoundMgr::ButtonOff);
    Start(IDelete());
}

void MailContentUI::FlyRewards() const {
    for (const Shown& shown : RewardItems) {
        const Ref<Node>& item = shown.Item;
        const Vec3 from = item->Get<Rect>()->WorldPosition();
        switch (shown.Reward.rewardtype()) {
        case Msg::Gold:
            MenuMgr::Ins->AnimationGetGold(item, false);
            break;
        case Msg::Gem:
            MenuMgr::Ins->AnimationGetDiamond(item, 0, false);
            break;
        case Msg::RmbToken:
            MenuMgr::Ins->AnimationGetToken(item, false);
            break;
        case Msg::CrewToken:
            MenuMgr::Ins->AddOnhookItem(item, from, ToCrew, 0, false, 1);
            break;
        case Msg::CaptainPice:
            MenuMgr::Ins->AddOnhookItem(item, from, ToCaptains, 0, false, 1);
            break;
        case Msg::AvatarBorder:
            // A border does not fly to a button; a tip announces it.
            MenuMgr::Ins->ShowTips("[[receive_avatar_tips]]");
            break;
        // Of the kinds that GetReward shows, ship pieces, ship experience, skins and skin tokens
        // end up here and fly to the ships.
        default:
            MenuMgr::Ins->AddOnhookItem(item, from, ToShips, 0, false, 1);
            break;
        }
    }
}

Task<> MailContentUI::IReceive() {
    // Held until the task ends, on the refused path as well.
    const LoadingGuard loading;
    const Ref<MailSceneMgr> mgr = MailSceneMgr::Ins;
    // The id and the tab are taken before the wait, so the steps after it deal with the mail that
    // was asked for, even if CurId changes meanwhile.
    const int64_t id = CurId;
    const bool friendTab = mgr->OnFriendTab();
    const bool ok = friendTab ? co_await MainClient::Ins->ReceveiFriendMailReward(id)
                              : co_await MainClient::Ins->ReceveiMailReward(id);
    if (!ok) {
        // Nothing was claimed, so the claim may be tried again.
        co_return;
    }
    // Comes before the list is touched, while RewardItems still holds the claimed copies; opening
    // another mail would destroy them in ShowRewards.
    FlyRewards();
    if (friendTab) {
        // After a friend mail's claim the whole list is built again. An ordinary mail keeps its
        // place, is marked as received, and only has the items refreshed.
        mgr->InitList();
        mgr->CheckListEmpty();
    } else {
        for (const Shared<MyMail>& mail : mgr->Mails) {
            if (mail->id == id) {
                mail->isReceived = true;
            }
        }
        mgr->RefreshItems();
    }
    mgr->CheckReceiveAll();
    // Nothing is left to claim, so the delete button takes over.
    ShowButtons(false, false);
}

Task<> MailContentUI::IDelete() {
    const LoadingGuard loading;
    const Ref<MailSceneMgr> mgr = MailSceneMgr::Ins;
    if (mgr->OnFriendTab()) {
        // On the friend tab, deleting sends the same request as claiming; DeleteEmail serves the
        // ordinary mails only.
        co_await MainClient::Ins->ReceveiFriendMailReward(CurId);
    } else {
        co_await MainClient::Ins->DeleteEmail(CurId);
    }
    // The request's result is not read, so the list is rebuilt whatever the answer was.
    mgr->InitList();
    mgr->CheckListEmpty();
    mgr->CheckReceiveAll();
}
