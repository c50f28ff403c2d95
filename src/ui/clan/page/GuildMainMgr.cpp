/*
 * Runs the own clan's page: each time it is enabled it asks the server for the clan, then fills
 * the page from the shared records in GameData. The refresh methods read those records anew and
 * keep no copy, so each can be called alone after a change. Server notices go through OnNotice,
 * which redraws just the part concerned. The remaining methods are button actions, which mostly
 * play a sound and open a dialog.
 */
#include "ui/clan/page/GuildMainMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/ClanCap.h"
#include "rules/ClanJobs.h"
#include "ui/clan/economy/ClanShopMgr.h"
#include "ui/clan/membership/ClanMembership.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/clan/page/ClanCard.h"
#include "ui/clan/page/GuildGroupMgr.h"
#include "ui/clan/page/GuildInfoMgr.h"
#include "ui/clan/page/MemberListHost.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/widgets/FoldPanel.h"

REGISTER(GuildMainMgr);

namespace {

// Counts from TempClan, and gives 0 while there is none, so callers need no null check.
int MemberCount() {
    return GameData::TempClan ? GameData::TempClan->members_size() : 0;
}

void OpenDialog(std::string_view name) {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog(name);
}

} // namespace

void GuildMainMgr::OnCreate() {
    Ins = this;
    Presence::GuildMain.Enter(this);
    Presence::GuildMain.Init.Join(this, &GuildMainMgr::Init);
    Presence::GuildMain.RefreshSelfGuildMembersList.Join(this, &GuildMainMgr::RefreshSelfGuildMembersList);
    MainClient::Ins->OnNotice.Join(this, &GuildMainMgr::OnNotice);
}

// Runs at every showing of the page, so the fold starts from its reset state and the clan data is
// requested again.
void GuildMainMgr::OnEnable() {
    ConditionFold->Reset();
    Start(IGetClanInfo());
}

// The result is read from GameData after the request, not from the awaited call. The guard's block
// ends first, so the loading state is over when the page is filled. Without a clan record the page
// is left as it was and the group chat is not checked.
Task<> GuildMainMgr::IGetClanInfo() {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->ClanData(GameData::MyPlayerInfo->clanTag);
    }
    if (GameData::OwnClanData()) {
        Init(false);
        if (const Ref<GuildGroupMgr> group = GetNode()->Get<GuildGroupMgr>()) {
            group->AfterClanLoaded();
        }
    }
}

// The flag is ignored, as this page has no member list of its own; it is there to fit the signal
// joined in OnCreate. Without a clan nothing is touched.
void GuildMainMgr::Init(bool) {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    if (!clan) {
        return;
    }
    RefreshTokens();
    Card().Show(*clan);
    EditBtn->SetActive(ClanJobs::EditsClan(GameData::MyPlayerInfo->clanJob));
    RefreshSelfGuildMembersList();
    CheckDot();
}

const ClanCard& GuildMainMgr::Card() const {
    return *GetNode()->Get<ClanCard>();
}

// Three balances belong to the clan and are skipped when it is missing; the contribution is the
// player's own and is written in either case.
void GuildMainMgr::RefreshTokens() {
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        TokenValue->SetText(std::to_string(clan->token()));
        PrestigeValue->SetText(std::to_string(clan->prestige()));
        FundValue->SetText(std::to_string(clan->fund()));
    }
    ContributionValue->SetText(std::to_string(GameData::MyPlayerInfo->clanToken));
}

void GuildMainMgr::RefreshActiveP() {
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        Card().ShowActivity(*clan);
    }
}

// Until clanActiveTime has passed, signing and contributing light no dot, but a wage that is
// waiting does. With that time an hour ahead, canReceiveWage at 2 and contributionTimes at 3,
// SignDot is lit and ContributionDot is dark. One pack not yet received is enough for GiftDot.
void GuildMainMgr::CheckDot() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const bool active = player.clanActiveTime <= DateTime::Now();
    SignDot->SetActive((active && !player.hasClanSign) || player.canReceiveWage > 0);
    ContributionDot->SetActive(active && player.contributionTimes > 0);
    GiftDot->SetActive(
        std::ranges::any_of(GameData::ClanPackList, [](const auto& pack) { return !pack->isreceived(); }));
}

// A change in the number of members touches three things: the count on the card, whether inviting
// is possible, and the wording of the leave button.
void GuildMainMgr::RefreshSelfGuildMembersList() {
    Card().ShowMembers(MemberCount(), ClanCap::MaxMember(CfgMgr::All()));
    ShowInviteBtn();
    QuiteText->UpdateValue(ClanMembership::QuiteLabel(MemberCount()));
}

// Two separate rules: the job and the clan's condition decide whether the button is seen, the
// member cap whether it can be pressed. A full clan thus shows a disabled button to those who may
// invite. While MyClan is missing the condition counts as 0.
void GuildMainMgr::ShowInviteBtn() {
    const Msg::ClanJob job = GameData::MyPlayerInfo->clanJob;
    const int condition = GameData::MyClan ? GameData::MyClan->condition() : 0;
    InviteBtn->GetNode()->SetActive(ClanJobs::MayInvite(job, condition));
    InviteBtn->SetInteractable(!ClanCap::IsFull(CfgMgr::All(), MemberCount()));
}

void GuildMainMgr::SetName(const std::string& name) {
    Card().SetName(name);
}

void GuildMainMgr::ShowGuildInfo() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        // Passing true makes the card build its member list, which a newly shown dialog needs.
        MenuMgr::Ins->ShowDialog("GuildInfoPanel")->Get<GuildInfoMgr>()->Init(clan, true);
    }
}

void GuildMainMgr::ShowEditGuildInfo() {
    Audio::Play(SoundMgr::ButtonOn);
    EditGuildInfoDialogMgr::Open(false);
}

void GuildMainMgr::Invite() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("InviteDialog");
}

// The empty callback is deliberate in effect: unlike the card, this page has no dialog of its own
// to close afterwards.
void GuildMainMgr::Quite() {
    ClanMembership::Quite(*this, MemberCount(), {});
}

void GuildMainMgr::ShowCondition() {
    Audio::Play(SoundMgr::ButtonOn);
    ConditionFold->Toggle();
}

void GuildMainMgr::ShowActivePDes() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<RulesMgr> rules = MenuMgr::Ins->ShowDialog("RulesPanel")->Get<RulesMgr>();
    rules->Init("[[clan_active_p_des]]");
    rules->SetAlign(Spot{{0, 0.5F}});
}

void GuildMainMgr::ShowTokenRules() {
    OpenDialog("ClanTokenRulesDialog");
}

void GuildMainMgr::ShowLvUp() {
    OpenDialog("ClanLvUpDialog");
}

void GuildMainMgr::ShowGift() {
    OpenDialog("ClanGiftDialog");
}

void GuildMainMgr::ExchangeToken() {
    OpenDialog("ExchangeClanTokenDialog");
}

void GuildMainMgr::ShowSign() {
    OpenDialog("ClanSignDialog");
}

// Players without leader's rights get a tip and the error sound in place of the dialog, so the
// check has to come before OpenDialog, which plays the normal button sound.
void GuildMainMgr::ExchangePrestige() {
    if (!ClanJobs::HasLeadersRights(CfgMgr::All(), GameData::MyPlayerInfo->clanJob)) {
        MenuMgr::Ins->ShowTips("[[job_not_match]]");
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    OpenDialog("ExchangeClanPrestigeDialog");
}

void GuildMainMgr::ShowClanShop() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ClanShopMgr::IOpen());
}

// The notice serves as a trigger: its type picks what to redraw, and the values come from
// GameData. A new kind of notice does nothing here until it gets a case.
void GuildMainMgr::OnNotice(const Msg::Notice& notice) {
    switch (notice.msgtype()) {
    case Msg::NT_Wage:
    case Msg::NT_ClanPack:
        CheckDot();
        break;
    case Msg::NT_ClanLvUp:
        if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
            Card().ShowEmblem(clan->icon(), clan->lv());
        }
        break;
    case Msg::NT_FundChange:
    case Msg::NT_TokenChange:
    case Msg::NT_PrestigeChange:
        RefreshTokens();
        break;
    default:
        break;
    }
}
