/*
 * Handles what reaches the player through popups and notices: clan matches, team invitations, the
 * subscription check, rating and idle rewards. Popups take turns in a chain, and several steps
 * here move it on even when they show nothing, so that it does not stall. Invitations and notices
 * wait in lists of the menu and are taken from the front. Server requests run as tasks, so the
 * screen may have changed by the time an answer arrives.
 */
#include "ui/menu/match/WaitBattleBeginMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/AttributionMgr.h"
#include "data/records/MyNotice.h"
#include "engine/audio/Audio.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/hooks/ActivitiesScreens.h"
#include "ui/menu/hooks/SocialScreens.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/NoticeText.h"

namespace {

constexpr float YiriNoticeSeconds = 300;
constexpr int SeaMonsterTask = 10;

} // namespace

void MenuMgr::OnMsgNotifyStartWaitingClanMatch(const Msg::NotifyStartWaitingClanMatch& message) {
    if (message.roomid() == GameData::ClanMatchRoomId) {
        AttributionMgr::SendEvent(AttributionMgr::TeamBattleBegin);
        GameData::IsGuildBattle = true;
        GameData::IsTraning = false;
        GameData::IsTraning2 = false;
        ShowDialog("WaitBeginBattle")->Get<WaitBattleBeginMgr>()->SetRoomId(message.roomid());
    }
    // Other rooms than the player's own are removed here too. The events are raised just when the
    // room was still listed, so a repeated message does not raise them again.
    if (GameData::ClanMatchRooms.erase(message.roomid()) > 0) {
        Presence::GuildScene.ChangeBattleNum.Raise();
        Presence::GuildBattle.Init.Raise(false);
    }
}

// A newer invitation replaces the older one of its room and goes to the end: rooms 7 and 9
// followed by 7 again leave 9 and 7. While the chain runs, the invitation just waits in the list.
void MenuMgr::OnMsgNotifyInviteJoinTeamBattleRoom(const Msg::NotifyInviteJoinTeamBattleRoom& message) {
    std::erase_if(InviteJoinTeamList, [&](const auto& older) { return older.roomid() == message.roomid(); });
    InviteJoinTeamList.push_back(message);
    if (IsChainOver()) {
        ShowInviteJoinTeamBattleDialog();
    }
}

// An invitation must not cover the clan room, battle preparation or a guide, nor open over another
// invitation.
bool MenuMgr::CanShowInvitation() const {
    const bool looksAtClanRoom = Presence::GuildBattle.Exists() && OpenScreens::ClanRoomSelected;
    const bool isPreparing = OpenScreens::Exists(Screens::BattleReady) && !Presence::MainScene.Active();
    const bool isGuided = GameData::IsGuide || OpenScreens::Exists(Screens::MenuGuide);
    return !looksAtClanRoom && !isPreparing && !isGuided && !OpenScreens::Exists(Screens::InviteJoinTeam);
}

void MenuMgr::ShowInviteJoinTeamBattleDialog() {
    if (!CanShowInvitation()) {
        return;
    }
    while (!InviteJoinTeamList.empty()) {
        // Copied, because the erase below destroys the element. It leaves the list before its
        // dialog is tried, so one that cannot open is dropped and the loop still ends.
        const Msg::NotifyInviteJoinTeamBattleRoom invitation = InviteJoinTeamList.front();
        InviteJoinTeamList.erase(InviteJoinTeamList.begin());
        if (const Ref<Node> dialog = ShowDialog(Screens::InviteJoinTeam)) {
            MenuHooks::Social.InitTeamInvitation(dialog, invitation.roomid(), invitation.playername());
            return;
        }
    }
    // Reached when no invitation could be shown, so a chain that is still running is moved on from
    // here.
    if (!IsChainOver()) {
        AdvanceChain();
    }
}

void MenuMgr::ShowNewNotice() {
    if (!Notices.empty() && !MenuHooks::Activities.IsNoticeShown()) {
        ShowNotice(Notices.front());
    }
}

// Takes its own share of the notice: ShowNewNotice passes the front of Notices, and the erase
// would otherwise remove the very element being read.
void MenuMgr::ShowNotice(Shared<MyNotice> notice) {
    std::erase(Notices, notice);
    NoticeText text = NoticeText::Of(*notice);
    if (notice->msgType == Msg::NT_Email) {
        Audio::Play(SoundMgr::NewsSound);
    }
    const Ref<Node> shown = Resources::Load("Scenes/Notice")->Instantiate(DialogPanel);
    MenuHooks::Activities.InitNotice(shown, text.Key, std::move(text.Params));
}

// Waits before its first refresh, so that comes 300 seconds after the start. The loop has no end
// of its own and lasts as long as its task.
Task<> MenuMgr::ICheckYiriNotice() {
    while (true) {
        co_await Seconds(YiriNoticeSeconds);
        RefreshYiriNotifyData();
    }
}

void MenuMgr::RefreshYiriNotifyData() {
    MorvanePlugin::Instance()->GetNoticeData();
    CheckNoticeDot();
}

void MenuMgr::StartCheckSubscribe() {
    if (GameConfig::ShowSubscribe) {
        // Stops the earlier watcher first, so repeated calls leave one running.
        StopTask("ICheckSubscribe");
        Start(ICheckSubscribe(), "ICheckSubscribe");
    }
}

// Checks at once and again after the end time has passed. The end time is read anew each second,
// so an extended subscription keeps the task waiting; one already over is checked twice, a second
// apart.
Task<> MenuMgr::ICheckSubscribe() {
    CheckSubscribe();
    do {
        co_await Seconds(1);
    } while (GameData::SubscribeEndTime > DateTime::Now());
    CheckSubscribe();
}

void MenuMgr::ToRate() {
    Start(IToRate(true));
}

void MenuMgr::ToRateCancel() {
    Audio::Play(SoundMgr::ButtonOff);
    Start(IToRate(false));
}

Task<> MenuMgr::IToRate(bool toRate) {
    LoadingGuard loading;
    co_await MainClient::Ins->GoToRate(toRate);
    // Released by hand, since the guard would otherwise still hold while the chain moves on.
    loading.Release();
    AdvanceChain();
}

// CanTouch matters just for the simple form. A refusal still reports its step to the chain, which
// could otherwise wait for a dialog that does not come.
void MenuMgr::ShowOnHookReward(bool isSimple) {
    if ((isSimple && !CanTouch) || OpenScreens::IsInClanRoom()) {
        AdvanceChainFrom(TPopWindowsType::OnHook);
        return;
    }
    if (isSimple) {
        Audio::Play(SoundMgr::ButtonOn);
    }
    Start(IShowOnHookReward(isSimple));
}

Task<> MenuMgr::IShowOnHookReward(bool isSimple) {
    const LoadingGuard loading;
    // The request collects the earnings, so it waits until there is a dialog to show them.
    const std::string path = Screens::PathOf(Screens::OnHookReward);
    const Ref<Node> original = co_await Resources::LoadAsync(path);
    Msg::GetOnHookRewardsA answer;
    if (original) {
        answer = co_await MainClient::Ins->GetOnHookReward();
        GameData::MyPlayerInfo->limitHookTime = DateTime::Now();
    }
    // If the load failed, no request was sent and the hook time is unchanged. Place then logs the
    // path and returns null, and the chain is told of the null dialog.
    const Ref<Node> dialog = Place(original, path, DialogPanel);
    if (dialog) {
        PlaceBelowTopBar(dialog);
    }
    AdvanceChainAfter(dialog, TPopWindowsType::OnHook);
    if (dialog) {
        MenuHooks::Activities.InitIdleReward(dialog, answer, isSimple);
    }
}

void MenuMgr::GetKillOctopusRewards() {
    GameData::UpdateTaskProgress(SeaMonsterTask, 1);
    Start(IGetKillOctopusRewards());
}

Task<> MenuMgr::IGetKillOctopusRewards() {
    const Msg::GetKillSeaMonsterRewardsA answer = co_await MainClient::Ins->GetKillSeaMonsterRewards();
    // Read after the answer, since the player may have moved to another screen during the request.
    // Unseen gold and gems are written to the bar without a flight.
    const bool isSeen = Presence::MainScene.Active();
    switch (answer.reward().itemtype()) {
    case Msg::SignItem::Gem:
        // The 0 makes the count run to the player's stored total instead of by a given amount.
        isSeen ? AnimationGetDiamond(Msm->OctopusPos, 0, true) : SetGem(GameData::MyPlayerInfo->gem, true);
        break;
    case Msg::SignItem::Gold:
        isSeen ? AnimationGetGold(Msm->OctopusPos, true) : SetGold(GameData::MyPlayerInfo->gold, true);
        break;
    default:
        if (isSeen) {
            if (const Ref<Node> dialog = ShowDialog(Screens::OnHookReward)) {
                MenuHooks::Activities.InitSeaMonsterReward(dialog, answer);
            }
        }
    }
}
