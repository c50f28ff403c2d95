/*
 * Runs the client's side of a battle scene from its creation on. Creation publishes the manager
 * and spawns the fleet; in a normal battle the start then launches the loop that sends the own
 * ship's pose, and registers the handlers of the server's messages. `Listen` can put a handler
 * behind a check that the battle is not over, and `NamedShip` gives null for an unknown id, which
 * its callers must test. Each frame checks the link and, outside tutorials, may watch the frame
 * rate.
 */
#include "battle/flow/PVPMgr.h"

#include "app/App.h"
#include "assets/SoundMgr.h"
#include "battle/flow/Podium.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/Quality.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"

REGISTER(PVPMgr);

namespace {

/// The graphics are lowered after this many seconds below this frame rate.
constexpr float SlowTime = 5;
constexpr int GoodFrameRate = 20;

/// No honest position, speed or time comes near it.
constexpr float SaneLimit = 1e6f;

} // namespace

void PVPMgr::ResetQuality(int quality) {
    // Every level shows one of the two, since a battle without water cannot be played.
    if (NormalWater && SimpleWater) {
        // Both waters must be present for either to be switched; a scene with just one keeps it as
        // it is.
        NormalWater->SetActive(quality >= Quality::High);
        SimpleWater->SetActive(quality < Quality::High);
    }
    for (const auto& [id, ship] : Ships) {
        ship->ResetQuality(quality);
    }
}

void PVPMgr::OnCreate() {
    // Other code, such as the guide rules, reaches the own ship through `Ins`, so it is set before
    // the fleet is spawned.
    Ins = this;
    ResetQuality(Quality::Level());
    Presence::Battle.SetOwnShipHP.Join(this, [this](int hp) {
        if (MyShipControl) {
            MyShipControl->SetCurHP(hp);
        }
    });
    SpawnFleet();
}

void PVPMgr::OnStart() {
    // Set ahead of the early return, since battles that leave there may still have their frame
    // rate watched. Counted from 0, a single slow frame could pass for more than 5 seconds.
    last20 = Time::UnscaledNow();
    if (Battle::IsTutorial() || !Battle::IsNormal()) {
        return;
    }
    Start(SyncGame());
    if (MainClient::Ins) {
        MainClient::Ins->OpFuncs.Set(this, &PVPMgr::OnMsgGameOver);
    }
    HandleBattleMessages();
    PVPClient::Ins->OnDisconnected.Join(this, &PVPMgr::OnDisconnectDo);
    for (const std::string_view ambience : {SoundMgr::WarSound, SoundMgr::Wave, SoundMgr::Wind}) {
        Audio::Play(ambience);
    }
    // The link may have dropped while the scene was loading, when nobody listened.
    if (!Battle::IsLinkUp()) {
        OnDisconnectDo();
    }
}

void PVPMgr::OnFrame() {
    if (!Battle::IsLinkUp()) {
        RemoveDrivers();
    }
    // Once `NeedTips` is set the watch stops, so the graphics are not lowered again while it
    // stands.
    if (!Battle::IsTutorial() && !NeedTips) {
        WatchFrameRate();
    }
}

void PVPMgr::OnDestroy() {
    LeaveVoiceRooms();
}

Ref<ShipControl> PVPMgr::NamedShip(int64_t playerId) const {
    const Ref<ShipControl> ship = FindShip(playerId);
    if (!ship) {
        Log::Warning("dropped a battle message about the unknown ship {}", playerId);
    }
    return ship;
}

bool PVPMgr::AreSane(std::initializer_list<float> numbers) {
    // NaN and the infinities fail this comparison, as does the limit itself; an empty list passes.
    const bool areSane = std::ranges::all_of(numbers, [](float number) { return std::abs(number) < SaneLimit; });
    if (!areSane) {
        Log::Warning("dropped a battle message with an impossible number");
    }
    return areSane;
}

void PVPMgr::Listen(Msg::MsgType type, std::function<void(std::string_view)> handler, bool untilOver) {
    if (!PVPClient::Ins) {
        return;
    }
    PVPClient::Ins->OpFuncs.Set(type, this, [handler = std::move(handler), untilOver](std::string_view body) {
        // Asked as each message arrives, not on registration, so these handlers fall silent as
        // soon as the battle is over.
        if (!untilOver || !Battle::IsOver()) {
            handler(body);
        }
    });
}

// `Handle` takes the message type from the handler's parameter. The result of the battle is not
// among these, as it comes over the main link.
void PVPMgr::HandleBattleMessages() {
    Handle(&PVPMgr::OnSyncTrans);
    Handle(&PVPMgr::OnSyncLock);
    Handle(&PVPMgr::OnSyncMainFire);
    Handle(&PVPMgr::OnSyncSubFire);
    Handle(&PVPMgr::OnSyncTorpedoFire);
    Handle(&PVPMgr::OnMsgSyncTorpedoCollide);
    Handle(&PVPMgr::OnMsgSyncTorpedoDestroy);
    Handle(&PVPMgr::OnMsgSyncShotFire);
    Handle(&PVPMgr::OnMsgShotBomb);
    Handle(&PVPMgr::OnMsgSyncSpeedUp);
    Handle(&PVPMgr::OnMsgSyncUnFrozen);
    Handle(&PVPMgr::OnMsgCaptainLock);
    Handle(&PVPMgr::OnMsgCaptainFire);
    Handle(&PVPMgr::OnMsgPutMine);
    Handle(&PVPMgr::OnMsgMineBomb);
    Handle(&PVPMgr::OnMsgSyncNovaTreatment);
    Handle(&PVPMgr::OnMsgSyncSkillBlessing);
    Handle(&PVPMgr::OnMsgBattleQuickMsg);

    Handle(&PVPMgr::OnMsgMainHit);
    Handle(&PVPMgr::OnMsgHornsHit);
    Handle(&PVPMgr::OnMsgSubHit);
    Handle(&PVPMgr::OnMsgShotHit);
    Handle(&PVPMgr::OnMsgTorpedoHit);
    Handle(&PVPMgr::OnMsgCaptainHit);
    Handle(&PVPMgr::OnMsgFinalHit);
    Handle(&PVPMgr::OnMsgPlayerHPs);
    Handle(&PVPMgr::OnMsgReborth);

    Handle(&PVPMgr::OnMsgItemSync);
    Handle(&PVPMgr::OnMsgPickupItem);

    Handle(&PVPMgr::OnMsgAIHolder);
    Handle(&PVPMgr::OnMsgLostPlayer);
    Handle(&PVPMgr::OnMsgBackPlayer);
}

void PVPMgr::WatchFrameRate() {
    // One good reading restarts the wait: if the rate was last 20 at second 100 and stays at 18,
    // the graphics are lowered just after second 105.
    if (!App::Ins || App::Ins->FPS >= GoodFrameRate) {
        last20 = Time::UnscaledNow();
    }
    if (Time::UnscaledNow() - last20 > SlowTime && Quality::Level() == Quality::High) {
        ResetQuality(Quality::Normal);
        NeedTips = true;
    }
}

Task<> PVPMgr::SyncGame() {
    while (!Battle::IsOver()) {
        // Checked anew on each turn, so sending pauses while the ship is sunk or a reconnect is
        // pending, and resumes without making up for the skipped poses.
        if (MyShipControl && !MyShipControl->Die && !WaitReconnectResult && CanSyncTrans) {
            Battle::Send(MyShipControl->GetTrans());
        }
        co_await Seconds(GameConfig::SyncDelta);
    }
}
