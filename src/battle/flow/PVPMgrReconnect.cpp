#include "battle/captains/Captains.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "net/MainClient.h"

namespace {

constexpr float RetryPause = 1;

/// Whole seconds, rounded up; 0 if the player has no such state.
float SecondsLeft(const BattleInfo::ByPlayer<DateTime>& ends, int64_t playerId) {
    return static_cast<float>(GameData::GetNowTimeSpanSec(ends.ValueOr(playerId)));
}

void RestoreEffects(ShipControl& ship, const BattleInfo& battle) {
    if (const float frozen = SecondsLeft(battle.ReConnFrozenDurs, ship.Id()); frozen > 0) {
        ship.BeFrozen(frozen);
    }
    if (const float sealed = SecondsLeft(battle.ReConnSealDurs, ship.Id()); sealed > 0) {
        ship.BeSealed(sealed);
    }
    const float invisible = SecondsLeft(battle.ReConnInvisibleDurs, ship.Id());
    const Ref<Captain09> hider = ship.Cap ? ship.Cap->Get<Captain09>() : nullptr;
    if (invisible > 0 && hider) {
        hider->Resume(invisible);
    }
    for (const auto& [kind, ends] : battle.ItemCds) {
        if (SecondsLeft(ends, ship.Id()) > 0) {
            ship.PickItem(kind);
        }
    }
}

} // namespace

void PVPMgr::SendLayout(std::string payload) {
    Battle::SendPacked(payload);
    layouts.push_back(std::move(payload));
}

void PVPMgr::OnDisconnectDo() {
    if (Battle::IsOver()) {
        return;
    }
    // The server may name this client again, and that announcement must then count as news.
    mCurAiHodlerID = 0;
    BattleInfo::Ins->IsAIHolder = false;
    iToMenu.Stop();
    iToMenu = Start(IReconnect());
}

Task<> PVPMgr::IReconnect() {
    WaitReconnectResult = true;
    if (isShowingTips) {
        co_return;
    }
    co_await Seconds(RetryPause);

    // A failure reports a lost link, which has started the next pass.
    co_await PVPClient::Ins->Connect();
    if (!Battle::IsLinkUp()) {
        co_return;
    }
    if (co_await PVPClient::Ins->Ready()) {
        WaitReconnectResult = false;
        BattleInfo::Ins->ProcessingData();
        BattleDisplay::Current().ShowKillCounts();
        OnRelinked();
        for (const std::string& layout : layouts) {
            Battle::SendPacked(layout);
        }
        co_return;
    }
    isShowingTips = true;
    // Not as a part of this pass: the server drops a link that it has refused, and that would stop it.
    Start(IAwaitResult());
}

// The main link is often down at the same time, and a request on a link that is down ends the task that makes it.
Task<> PVPMgr::IAwaitResult() {
    while (MainClient::Ins && !hasResultAnswer) {
        if (MainClient::Ins->Connected() && MainClient::Ins->ReconnectCout == 0) {
            co_await Start(IAskForResult());
        }
        co_await Seconds(RetryPause);
    }
}

Task<> PVPMgr::IAskForResult() {
    const auto answer = co_await MainClient::Ins->CheckGameOver();
    hasResultAnswer = true;
    if (Battle::IsOver()) {
        co_return;
    }
    if (answer.mgo().winteam() != 0 && !answer.players().empty()) {
        DoGameOver(answer.mgo());
    } else {
        ShowBadBattle();
    }
}

Task<> PVPMgr::IDealReconnect() {
    // The ships set themselves up in their first frame.
    co_await NextFrame();
    const BattleInfo& battle = *BattleInfo::Ins;
    for (const auto& [id, ship] : Ships) {
        const auto pose = battle.ReConnTrans.find(id);
        if (pose != battle.ReConnTrans.end()) {
            const Msg::SyncTrans& last = pose->second;
            if (AreSane({last.posx(), last.posz(), last.rotatey()})) {
                ship->InitPos({last.posx(), 0, last.posz()}, FromYaw(last.rotatey()));
            }
            // Whoever sailed the ship while this game was away left it under way, and a fresh ship lies at anchor.
            if (ship->IsOwn() && last.movespeed() > 0) {
                ship->SetMoving(true);
            }
        }
        ship->Torpedoes.TorpedoIdBegin = battle.ReConnTorpedoIds.ValueOr(id, ship->Torpedoes.TorpedoIdBegin);
        RestoreEffects(*ship, battle);
        CanSyncTrans = true;
    }
}
