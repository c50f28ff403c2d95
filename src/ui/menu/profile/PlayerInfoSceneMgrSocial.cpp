/*
 * Decides which friend and clan actions a profile offers, and carries them out. A button handler
 * plays the sound and starts a coroutine, which awaits the answer and then updates the dialog.
 * ClanJobs supplies the rules from the jobs of the viewer and of Member, so the two coroutines
 * that change a clan member write to Member first and redraw the clan part afterwards.
 */
#include "ui/menu/profile/PlayerInfoSceneMgr.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/ClanJobs.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/hooks/ClanScreens.h"
#include "ui/menu/hooks/SocialScreens.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ClanJobLabel.h"
#include "ui/widgets/FriendTips.h"

namespace {

bool ViewerMayInvite() {
    const MyPlayer& viewer = *GameData::MyPlayerInfo;
    if (viewer.clanTag.empty()) {
        return false;
    }
    // MyClan may be null although the viewer has a clan tag; the rule is then asked with condition
    // 0.
    const int condition = GameData::MyClan ? GameData::MyClan->condition() : 0;
    return ClanJobs::MayInvite(viewer.clanJob, condition);
}

} // namespace

void PlayerInfoSceneMgr::MakeFriend() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IMakeFriend());
}

void PlayerInfoSceneMgr::InviteJoinGuid() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IInvite());
}

void PlayerInfoSceneMgr::JobUp() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IModifyJob(true));
}

void PlayerInfoSceneMgr::JobDown() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IModifyJob(false));
}

void PlayerInfoSceneMgr::Fire() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IFire());
}

void PlayerInfoSceneMgr::ShowClan(const Msg::PlayerPublish& player) const {
    const bool inClan = !player.clantag().empty();
    NoOwnGuildText->SetActive(!inClan);
    GuildName->GetNode()->SetActive(inClan);
    GuildJob->GetNode()->SetActive(inClan);
    // The tag alone decides membership. A removed member keeps his old icon and level in the
    // summary, so zeros are passed in their place.
    ShipResources::SetGuildIcon(GuildIcon, inClan ? player.clanicon() : 0, inClan ? player.clanlv() : 0);
    if (inClan) {
        GuildName->SetLiteral(player.clanname());
        ShowClanJob(*GuildJob, player.clanjob());
    }
}

void PlayerInfoSceneMgr::ShowClanButtons() const {
    const MyPlayer& viewer = *GameData::MyPlayerInfo;
    // Two players without a clan have equal, empty tags; the test for an empty tag keeps them from
    // counting as clanmates.
    const bool sameClan = Member && !viewer.clanTag.empty() && viewer.clanTag == Member->clantag();
    const bool givesJobs = sameClan && ClanJobs::GivesJobs(viewer.clanJob);
    const Msg::ClanJob job = Member ? Member->clanjob() : Msg::None;
    const bool mayExpel = sameClan && ClanJobs::MayExpel(viewer.clanJob, job);
    GuildBtn1->GetNode()->SetActive(givesJobs);
    GuildBtn2->GetNode()->SetActive(givesJobs);
    // The leader sees the remove button greyed over anyone he may not expel; the deputy sees it only where he may.
    GuildBtn3->GetNode()->SetActive(givesJobs || mayExpel);
    // Each button depends on the job it would lead to, one number above or below the present one,
    // being a job that can be given.
    GuildBtn1->SetInteractable(ClanJobs::IsGivenJob(job + 1));
    GuildBtn2->SetInteractable(ClanJobs::IsGivenJob(job - 1));
    GuildBtn3->SetInteractable(mayExpel);
}

void PlayerInfoSceneMgr::ShowFriendship(bool self) const {
    // Member may be null for the own profile, so it is read only when `self` is false, here and in
    // the conditions below.
    const Shared<MyFriend> known = self ? nullptr : GameData::MyFriends.ValueOr(Member->id());
    MakeFriendsBtn->SetActive(!self && !known);
    InviteJoinGuildBtn->SetActive(!self && Member->clantag().empty() && ViewerMayInvite() &&
                                  !MenuHooks::Clan.IsInviting());
    // The friend entry is shared with MyFriends, so these writes refresh the friend list's own
    // data from the newer summary.
    if (known) {
        known->score = Member->score();
        known->name = Member->name();
        known->avatar = Member->region();
    }
}

Task<> PlayerInfoSceneMgr::IMakeFriend() {
    const LoadingGuard loading;
    const int64_t playerId = Member->id();
    FriendTips::Show(co_await MainClient::Ins->MakeFriends(playerId));
    // Hidden whatever the answer was, so the request is offered once per opening.
    MakeFriendsBtn->SetActive(false);
    MenuHooks::Social.MarkFriendAsked(playerId);
}

Task<> PlayerInfoSceneMgr::IInvite() {
    const LoadingGuard loading;
    const Msg::ClanInviteA::Rlt result = co_await MainClient::Ins->ClanInvite(Member->id());
    // The button goes away after any answer; only a success brings the tip.
    InviteJoinGuildBtn->SetActive(false);
    if (result == Msg::ClanInviteA::Success) {
        MenuMgr::Ins->ShowTips("[[invite_join_team_tips]]");
    }
}

Task<> PlayerInfoSceneMgr::IModifyJob(bool isUp) {
    // Jobs are numbered in order of rank: from job 2, up asks for 3 and down for 1.
    // ShowClanButtons has already disabled a step that leads to no given job.
    const auto job = static_cast<Msg::ClanJob>(Member->clanjob() + (isUp ? 1 : -1));
    if (co_await MainClient::Ins->AdjustJob(Member->id(), job) == Msg::AdjustJobA::Success) {
        Member->set_clanjob(job);
        ShowClan(*Member);
        ShowClanButtons();
    }
}

Task<> PlayerInfoSceneMgr::IFire() {
    if (co_await MainClient::Ins->RemoveClanMember(Member->id()) == Msg::RemoveClanMemberA::Success) {
        // Clearing the tag is enough: ShowClan then shows the note for no clan, and
        // ShowClanButtons no longer finds a common clan.
        Member->clear_clantag();
        ShowClan(*Member);
        ShowClanButtons();
    }
}
