/*
 * Declares a dialog that shows one player's summary and offers actions on him. Init stores the
 * summary in Member and passes it, or one built from own data, to the Show functions. The friend
 * and clan actions each start a coroutine that sends Member's id and then updates the affected
 * widgets, so they depend on Init having run with another player's summary.
 */
#pragma once

#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class Button;
class Image;
class LanguageLabel;
class Text;

/// The profile of the own or another player, with the social and clan actions that fit between the two.
class PlayerInfoSceneMgr : public BaseDialog {
public:
    // Set in OnCreate. ModifyInfoMgr tests it before use, since a rename may finish with no
    // profile open.
    static inline Ref<PlayerInfoSceneMgr> Ins;

    /// Opens anyone's profile from a list row, fetching it first unless it is the player's own.
    static void Open(std::int64_t playerId);

    /// Null, or a summary with the player's id, shows the own profile.
    void Init(Shared<Msg::PlayerPublish> other);
    // Meant for the own profile only, as it writes the viewer's name whoever is shown.
    void RefreshName();

    void CopyId();
    void ShowRename();
    void ToVipShop();
    void ShowSetting();
    void ShowUnLock();
    // This action and the four after it use Member without a null test. They rely on their buttons
    // being hidden while the own profile is shown from a null summary.
    void MakeFriend();
    void InviteJoinGuid();
    void JobUp();
    void JobDown();
    void Fire();

private:
    REFLECT(PlayerInfoSceneMgr, BaseDialog,
            Fields(Avatar, Name, IdText, LvText, ExpPorgressBg, ExpProgress, ExpText, EditNameBtn, OwnButtons,
                   MakeFriendsBtn, VipPanel, VipIcon, VipText, VipBtn),
            Fields(LeagueIcon, CupLvName, ScoreText, BestValue, WinValue, HeighestScoreValue),
            Fields(ShipIcon, ShipName, ShipLvValue, PRText, PrBg, GradeIcon, GradeStars, CaptainIcon, CaptainName,
                   CaptainLvValue),
            Fields(GuildIcon, GuildName, GuildJob, NoOwnGuildText, GuildBtn1, GuildBtn2, GuildBtn3, InviteJoinGuildBtn),
            Actions(CopyId, ShowRename, ToVipShop, ShowSetting, ShowUnLock, MakeFriend, InviteJoinGuid, JobUp, JobDown,
                    Fire));

    void OnCreate() override;
    void OnDestroy() override;

    static Task<> IOpen(std::int64_t playerId);

    void ShowPlayer(const Msg::PlayerPublish& player);
    // This and ShowVip take no summary because they read the viewer's own data; Init calls them
    // only for the own profile.
    void ShowExperience() const;
    void ShowVip() const;
    void ShowRecord(const Msg::PlayerPublish& player) const;
    void ShowShip(const Msg::PlayerPublish& player) const;
    void ShowCaptain(const Msg::PlayerPublish& player) const;

    // PlayerInfoSceneMgrSocial.cpp
    void ShowClan(const Msg::PlayerPublish& player) const;
    // Compares the viewer with Member, so a changed job or clan must be written to Member before
    // the call.
    void ShowClanButtons() const;
    // `self` must be true whenever Member is null, because the other case reads Member.
    void ShowFriendship(bool self) const;
    Task<> IMakeFriend();
    Task<> IInvite();
    Task<> IModifyJob(bool isUp);
    Task<> IFire();

    Ref<Image> Avatar;
    Ref<Text> Name;
    Ref<LanguageLabel> IdText;
    Ref<LanguageLabel> LvText;
    Ref<Node> ExpPorgressBg;
    Ref<Image> ExpProgress;
    Ref<Text> ExpText;
    Ref<Node> EditNameBtn;
    Ref<Node> OwnButtons;
    Ref<Node> MakeFriendsBtn;
    Ref<Node> VipPanel;
    Ref<Image> VipIcon;
    Ref<LanguageLabel> VipText;
    Ref<Node> VipBtn;

    Ref<Image> LeagueIcon;
    Ref<LanguageLabel> CupLvName;
    Ref<Text> ScoreText;
    /// How often the player was the best of a battle.
    Ref<Text> BestValue;
    Ref<Text> WinValue;
    Ref<Text> HeighestScoreValue;

    Ref<Image> ShipIcon;
    Ref<LanguageLabel> ShipName;
    Ref<Text> ShipLvValue;
    Ref<Text> PRText;
    Ref<Image> PrBg;
    Ref<Image> GradeIcon;
    // In order from the first star; the length sets how many ShowShip can light.
    std::vector<Ref<Node>> GradeStars;
    Ref<Image> CaptainIcon;
    Ref<LanguageLabel> CaptainName;
    Ref<Text> CaptainLvValue;

    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<LanguageLabel> GuildJob;
    Ref<Node> NoOwnGuildText;
    /// Promote, demote and remove.
    Ref<Button> GuildBtn1;
    Ref<Button> GuildBtn2;
    Ref<Button> GuildBtn3;
    Ref<Node> InviteJoinGuildBtn;

    // Null when Open was called for the own player. IModifyJob and IFire change the object in
    // place, so anyone else holding the same summary sees the change.
    Shared<Msg::PlayerPublish> Member;
    // The formatted id, set by ShowPlayer and reused by CopyId.
    std::string IdStr;
};
