/*
 * Waits for a battle and loads its scene, with two coroutines side by side. IWait gets the battle
 * in one of three ways: by starting an event match, by waiting for a pushed room start, or by
 * joining a normal match. IRemainig counts the seconds meanwhile and ends in ITimeOut. Cancelling,
 * a host's cancellation and giving up all go through Dismiss, which removes the banner and raises
 * CancelBattle.
 */
#include "ui/menu/match/WaitBattleBeginMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "data/battle/NextBattle.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/AskUntilAnswered.h"
#include "platform/device/ShareMediator.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(WaitBattleBeginMgr);

namespace {

constexpr Vec2 ClearOfNotch{-200, 0};

} // namespace

// One body serves both the clan match and the team battle push. The flag is cleared last, since it
// lets IWait go on to load the scene with the values set above it.
template <class Push>
void WaitBattleBeginMgr::OnRoomStarted(const Push& start) {
    GameData::PVPServerHost = start.pvphost();
    GameData::PVPServerPort = start.pvpport();
    GameData::Mode = start.mode();
    GameData::MapID = start.mapid();
    GameData::IsModeGuide = start.needguide();
    WaitBeginNotify = false;
}

void WaitBattleBeginMgr::OnCreate() {
    if (ShareMediator::IsNotchScreen()) {
        CancelBtn->Get<Rect>()->SetAnchoredPosition(ClearOfNotch);
    }
    // The handlers are set before IWait starts, so that it never waits for a push nobody listens
    // to.
    MessageHandlers& handlers = MainClient::Ins->OpFuncs;
    if (GameData::IsGuildBattle) {
        handlers.Set(this, &WaitBattleBeginMgr::OnRoomStarted<Msg::NotifyStartClanMatch>);
    }
    if (Presence::TeamBattle.Exists()) {
        handlers.Set(this, &WaitBattleBeginMgr::OnRoomStarted<Msg::JoinMatchA>);
        handlers.Set<Msg::NotifyHostCancelTeamBattle>(
            this, [this](const Msg::NotifyHostCancelTeamBattle& notice) { OnHostCancelled(notice.roomid()); });
        CancelBtn->SetActive(Presence::TeamBattle.IsHost);
    }
    Start(IWait());
    Start(IRemainig());
}

// Must be called in the frame in which the banner opens, since IWait reads the type in the next
// one. A type of 0 would mean that this is no event match.
void WaitBattleBeginMgr::InitByActiveMatch(int type, std::string shipIds, std::string captainIds) {
    ActiveMatchType = type;
    ActiveMatchShipIds = std::move(shipIds);
    ActiveMatchCaptainIds = std::move(captainIds);
}

void WaitBattleBeginMgr::Cancel() {
    Audio::Play(SoundMgr::ButtonOff);
    Start(ICancel());
}

Task<> WaitBattleBeginMgr::IWait() {
    co_await NextFrame(); // The opener says what kind of wait this is only after opening it.
    if (ActiveMatchType != 0) {
        if (!co_await IStartActiveMatch()) {
            co_return;
        }
    } else if (GameData::IsGuildBattle || Presence::TeamBattle.Exists()) {
        co_await Until([this] { return !WaitBeginNotify; });
    } else {
        co_await MainClient::Ins->JoinMatch(GameData::Mode);
    }
    GameData::IsReconnectBattle = false;
    Scenes::Load("loading");
}

// A match that is already over gets a tip and closes quietly, without raising CancelBattle; other
// failures go through GiveUp. On false, IWait stops before loading the scene.
Task<bool> WaitBattleBeginMgr::IStartActiveMatch() {
    const auto result =
        co_await MainClient::Ins->StartActiveMatch(ActiveMatchType, ActiveMatchShipIds, ActiveMatchCaptainIds);
    if (result == Msg::StartActiveMatchA::Err_HasOver) {
        MenuMgr::Ins->ShowTips("[[active_match_over_tips]]");
        GetNode()->Destroy();
    } else if (result != Msg::StartActiveMatchA::Success) {
        GiveUp();
    }
    co_return result == Msg::StartActiveMatchA::Success;
}

Task<> WaitBattleBeginMgr::IRemainig() {
    const int maxTime = CfgMgr::Settings<Config::game_config>()->fight_wait_time();
    int shown = 0;
    // The limit itself is still shown: with a maxTime of 30 the loop ends when the count reaches
    // 31.
    while (ToInt(WaitSecond) <= maxTime) {
        // std::exchange stores the new count and returns the old one, so the sound plays once per
        // change. From 4 to 5 it compares 4 with 5 and plays; in the next frame it compares 5 with
        // 5 and stays silent.
        if (std::exchange(shown, ToInt(WaitSecond)) != ToInt(WaitSecond)) {
            Audio::Play(SoundMgr::RemainigSound);
        }
        RemainingTime->SetText(fmt::format("{:02}", shown));
        co_await NextFrame();
        WaitSecond += Time::Delta();
    }
    co_await ITimeOut();
}

// The answer that named the battle may have been lost.
Task<> WaitBattleBeginMgr::ITimeOut() {
    const LoadingGuard loading;
    if (co_await IAskUntilAnswered<bool>([] { return MainClient::Ins->InBattle(); })) {
        NextBattle::ClearKind();
        Scenes::Load("loading");
    } else {
        GiveUp();
    }
}

Task<> WaitBattleBeginMgr::ICancel() {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->CancelBattle(GameData::MyPlayerInfo->id, RoomId);
    // If the server does not confirm, the banner stays and the wait goes on.
    if (result != Msg::CancelBattleA::Success) {
        co_return;
    }
    Dismiss();
    if (RoomId != 0) {
        Presence::BattleReady.AutoBackGuild.Raise();
    }
}

// A notice about another room is ignored.
void WaitBattleBeginMgr::OnHostCancelled(int64_t roomId) {
    if (roomId == RoomId) {
        Dismiss();
    }
}

void WaitBattleBeginMgr::Dismiss() {
    GetNode()->Destroy();
    Presence::TeamBattle.CancelBattle.Raise();
}

void WaitBattleBeginMgr::GiveUp() {
    Dismiss();
    MenuMgr::Ins->ShowPromptDialog("[[wait_battle_time_out]]", 1);
}
