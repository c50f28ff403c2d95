/*
 * Fills a clan's card from one clan record and runs the player's actions on it. Init does the main
 * work: it copies the tag, name and icon that joining needs later, works out whether the clan is
 * the player's own, and sets the buttons and the member list from that. Rows read Members by index
 * through MemberListHost, so the list has to be sorted before it is shown. Later changes to the
 * own clan come in through RefreshSelfGuildMembersList, which reads GameData::TempClan instead of
 * a passed record.
 */
#include "ui/clan/page/GuildInfoMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "rules/ClanCap.h"
#include "rules/ClanEntry.h"
#include "rules/ClanJobs.h"
#include "ui/clan/membership/ClanMembership.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/clan/page/ClanCard.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(GuildInfoMgr);

void GuildInfoMgr::OnCreate() {
    Ins = this;
    Presence::GuildInfo.Enter(this);
    Presence::GuildInfo.Init.Join(this, &GuildInfoMgr::Init);
    Presence::GuildInfo.RefreshSelfGuildMembersList.Join(this, &GuildInfoMgr::RefreshSelfGuildMembersList);
}

// With needRefreshList false the figures and buttons are redrawn, but Members and its rows stay as
// they were. IsSelf and Members have to be set before ShowQuiteLabel, which reads both.
void GuildInfoMgr::Init(const Shared<Msg::ClanData>& clan, bool needRefreshList) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    Tag = clan->tag();
    Presence::GuildInfo.Tag = Tag;
    IconId = clan->icon();
    clanName = clan->name();
    Card().Show(*clan);
    Card().ShowMembers(clan->members_size(), ClanCap::MaxMember(CfgMgr::All()));
    ScoreText->SetText(std::to_string(clan->score()));
    Flag->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(clan->region())));
    IsFull = ClanCap::IsFull(CfgMgr::All(), clan->members_size());
    IsSelf = player.clanTag == clan->tag();
    // Conditions 1 and 2 admit players, 2 by application; with any other value the join button
    // stays hidden. A player who is in a clan already, or whose score misses the requirement,
    // doesn't see it either.
    const bool joinable = clan->condition() == 1 || clan->condition() == 2;
    const bool meets = ClanEntry::MeetsRequirement(CfgMgr::All(), clan->requirescoreidx(), player.score);
    JoinBtn->SetActive(player.clanTag.empty() && joinable && meets);
    // As the search list words it: a clan that reviews its applicants is applied to.
    JoinText->UpdateValue(clan->condition() == 2 ? "[[apply]]" : "[[join]]");
    QuiteBtn->SetActive(IsSelf);
    EditBtn->SetActive(IsSelf && ClanJobs::EditsClan(player.clanJob));
    if (needRefreshList) {
        Members = ClanMembers::Of(*clan);
        InitList();
    }
    ShowQuiteLabel();
}

const ClanCard& GuildInfoMgr::Card() const {
    return *GetNode()->Get<ClanCard>();
}

// Init takes a shared record, so the one passed by reference is copied into a new one.
void GuildInfoMgr::ShowClan(const Msg::ClanData& clan) {
    Init(MakeShared<Msg::ClanData>(clan), true);
}

void GuildInfoMgr::RefreshSelfGuildMembersList() {
    // The card may be showing another clan, whose list must not be replaced by the own members.
    if (Tag != GameData::MyPlayerInfo->clanTag || !GameData::TempClan) {
        return;
    }
    Card().ShowMembers(GameData::TempClan->members_size(), ClanCap::MaxMember(CfgMgr::All()));
    Members = ClanMembers::Of(*GameData::TempClan);
    InitList();
    ShowQuiteLabel();
}

void GuildInfoMgr::SetName(const std::string& name) {
    clanName = name;
    Card().SetName(name);
}

void GuildInfoMgr::ShowQuiteLabel() {
    if (IsSelf) {
        QuiteText->UpdateValue(ClanMembership::QuiteLabel(static_cast<int>(Members.size())));
    }
}

// The order of Members is the order on screen, since row 0 shows element 0; sorting after Show
// could leave rows out of step with the list.
void GuildInfoMgr::InitList() {
    ClanMembers::Sort(Members);
    ListView->Show(static_cast<int>(Members.size()));
}

// IsFull dates from the last Init, so the clan may have filled up since; IJoin therefore handles
// the server's own "full" answer too.
void GuildInfoMgr::Join() {
    if (IsFull) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IJoin());
}

// The guard has its own block so that it ends before a prompt opens or the joining steps run. A
// pending application leaves the card open; success finishes IJoined first and then closes the
// card.
Task<> GuildInfoMgr::IJoin() {
    Msg::ApplyJoinClanA::Rlt result = Msg::ApplyJoinClanA::Err_Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->ApplyJoinClan(Tag);
    }
    if (result == Msg::ApplyJoinClanA::Err_Member_Full) {
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
    } else if (result == Msg::ApplyJoinClanA::Pending) {
        MenuMgr::Ins->ShowPromptDialog("[[wait_apply_prompt]]", 1);
    } else if (result == Msg::ApplyJoinClanA::Success) {
        co_await ClanMembership::IJoined(Tag, clanName, IconId);
        CloseAnim("");
    }
}

void GuildInfoMgr::Quite() {
    ClanMembership::Quite(*this, static_cast<int>(Members.size()), {this, [this] { CloseAnim(""); }});
}

void GuildInfoMgr::ShowEditGuildInfo() {
    Audio::Play(SoundMgr::ButtonOn);
    EditGuildInfoDialogMgr::Open(false);
}
