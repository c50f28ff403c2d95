#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class LanguageLabel;
class Sprite;
struct MyFriendMail;

/// The mail that is open in the mailbox: its text, its attachments, and the button to claim them or to delete it.
class MailContentUI : public Component {
public:
    void ChangeSelectedItem(int64_t id);
    void Receive();
    void Delete();

    /// A copy of the attachment's template, filled; null for a kind that the mailbox does not show.
    Ref<Node> GetReward(const Msg::MailReward& reward) const;

    int64_t CurId = -1;

private:
    REFLECT(MailContentUI, Component, Fields(Title, Content, ReceiveBtn, DeleteBtn, Attachments),
            Fields(RewardGoldItem, RewardDiamondItem, RewardShipItem, RewardCaptainItem, RewardTokenItem,
                   RewardCrewTokenItem, RewardAvatarBorderItem, RewardShipExpItem, RewardShipSkinItem,
                   RewardShipSkinTokenItem, CaptainPiceBgSprs, ShipExpSprs),
            Actions(Receive, Delete));

    /// An attachment as shown, beside the reward that it stands for.
    struct Shown {
        Msg::MailReward Reward;
        Ref<Node> Item;
    };

    void ShowRewards(const std::vector<Msg::MailReward>& rewards);
    void ShowButtons(bool canReceive, bool giftBack);
    void FlyRewards() const;
    Ref<Node> Copy(const Ref<Node>& original) const;
    void FillShipPiece(const Ref<Node>& item, const Msg::MailReward& reward) const;
    void FillCaptainPiece(const Ref<Node>& item, int captainId) const;
    void FillAvatarBorder(const Ref<Node>& item, int configId) const;
    void FillShipExp(const Ref<Node>& item, int packageId) const;
    void FillSkin(const Ref<Node>& item, int skinId) const;
    Task<> IReceive();
    Task<> IDelete();

    Ref<LanguageLabel> Title;
    Ref<LanguageLabel> Content;
    Ref<Node> ReceiveBtn;
    Ref<Node> DeleteBtn;
    /// The attachments stand side by side in it, centred.
    Ref<Node> Attachments;

    Ref<Node> RewardGoldItem;
    Ref<Node> RewardDiamondItem;
    Ref<Node> RewardShipItem;
    Ref<Node> RewardCaptainItem;
    Ref<Node> RewardTokenItem;
    Ref<Node> RewardCrewTokenItem;
    Ref<Node> RewardAvatarBorderItem;
    Ref<Node> RewardShipExpItem;
    Ref<Node> RewardShipSkinItem;
    Ref<Node> RewardShipSkinTokenItem;
    /// By the captain's quality, from 1.
    std::vector<Shared<Sprite>> CaptainPiceBgSprs;
    /// By the package's id, from 1.
    std::vector<Shared<Sprite>> ShipExpSprs;

    std::vector<Shown> RewardItems;
    Shared<MyFriendMail> Mfm;
};
