/*
 * Declares the dialog that shows one clan, the player's own or another. It serves as the host its
 * member rows look up, and as a ClanInfoView that can be handed a clan record through ShowClan.
 * What it shows is a snapshot taken by Init, and the join and leave actions work from that
 * snapshot.
 */
#pragma once

#include "ui/clan/page/MemberListHost.h"
#include "ui/common/BaseDialog.h"
#include "ui/widgets/ClanInfoView.h"

class ClanCard;
class Image;
class LanguageLabel;
class RecycledList;
class Text;

/// A clan's card: its figures, its members, and joining, leaving or editing it.
class GuildInfoMgr : public BaseDialog, public MemberListHost, public ClanInfoView {
public:
    static inline Ref<GuildInfoMgr> Ins;

    void Init(const Shared<Msg::ClanData>& clan, bool needRefreshList);
    void ShowClan(const Msg::ClanData& clan) override;
    /// While the card shows the own clan.
    void RefreshSelfGuildMembersList();
    void SetName(const std::string& name);

    void Join();
    void Quite();
    void ShowEditGuildInfo();

    const GameData::List<Msg::Player4Clan>& ListedMembers() const override { return Members; }
    bool ShowsPresence() const override { return IsSelf; }

    // The clan on show, set by Init; it is also the tag that a join request is sent for.
    std::string Tag;
    bool IsSelf = false;

private:
    REFLECT(GuildInfoMgr, BaseDialog,
            Fields(ScoreText, Flag, JoinBtn, JoinText, QuiteBtn, QuiteText, EditBtn, ListView),
            Actions(Join, Quite, ShowEditGuildInfo));

    void OnCreate() override;
    void ShowQuiteLabel();
    void InitList();
    Task<> IJoin();
    Task<> IQuite();

    const ClanCard& Card() const;

    Ref<Text> ScoreText;
    Ref<Image> Flag;
    Ref<Node> JoinBtn;
    Ref<LanguageLabel> JoinText;
    Ref<Node> QuiteBtn;
    Ref<LanguageLabel> QuiteText;
    Ref<Node> EditBtn;
    Ref<RecycledList> ListView;

    // Separate copies of the clan's member entries, in display order. Rows index into it, so it
    // must be shown again after a change.
    GameData::List<Msg::Player4Clan> Members;
    std::string clanName;
    int IconId = 0;
    bool IsFull = false;
};
