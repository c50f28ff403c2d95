/*
 * Leads from a battle back to the menu behind a picture of a random ship. With a live link and a
 * finished channel login, `Loading` fetches the player's data step by step; otherwise it has the
 * main client reconnect and waits for `Ok`, which `OnReconnectEnd` sets. A link lost on the way
 * starts `Loading` over, and `ToLogin` bounds the whole stay.
 */
#include "ui/startup/loading/ToMenuMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "net/MainClient.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/startup/Backgrounds.h"

REGISTER(ToMenuMgr);

namespace {

constexpr float WatchdogSeconds = 120;

} // namespace

void ToMenuMgr::OnStart() {
    Backgrounds::SpanWidth(*Bg, *C);
    Random::Seed(Clock::UnixMilliseconds() % 1000);
    ShowAnyShip();
    GameData::IsBackFormBattle = true;
    // Both are joined before `Loading` starts, so that a loss or an answer during its first steps
    // is not missed.
    MainClient::Ins->OnDisconnected.Join(this, &ToMenuMgr::OnDisconnected);
    MainClient::Ins->ReconnectEndCallback.Join(this, &ToMenuMgr::OnReconnectEnd);
    Start(ToLogin());
    loading = Start(Loading());
}

void ToMenuMgr::ShowAnyShip() {
    // Relies on ship ids that run from 1 to the number of records without a gap, because the
    // number drawn is looked up as an id.
    const int shipId = Random::Range(1, CfgMgr::GetTable<Config::ships>()->records_size() + 1);
    const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
    ShipIcon->SetSprite(ShipResources::GetBigShipSprById(shipId));
    ShipName->UpdateValue(ship->name());
    ShipDes->UpdateValue(ship->des());
}

Task<> ToMenuMgr::Loading() {
    GameData::BattleMode = GameConfig::BM_Normal;
    co_await IFill(0, 0.2f, 0.1f);
    if (MainClient::Ins->Connected() && GameData::HasChannelLogin) {
        co_await IRefetch();
    } else {
        MainClient::Ins->StartMainReconnect();
        // After a failed reconnection `Ok` stays false, and this wait lasts until the login scene
        // takes over.
        co_await Until([this] { return Ok; });
    }
    co_await IFill(0.4f, 0.8f, 0.8f);
    Scenes::Load("menu1");
    Process->SetFill(1);
}

Task<> ToMenuMgr::IRefetch() {
    const Ref<MainClient> client = MainClient::Ins;
    co_await client->GetPlayerInfo();
    Process->SetFill(0.3f);
    co_await client->GetAllShips();
    co_await client->GetAllCaptains();
    co_await client->GetBattleChests();
    Process->SetFill(0.35f);
    co_await client->RefreshTask();
    Process->SetFill(0.36f);
    // Needs the player info fetched above. The season's change is asked for only when the season's
    // end has passed.
    if (GameData::MyPlayerInfo->seasonEndTime <= DateTime::Now()) {
        co_await client->GetSeasonChangeInfo();
        Process->SetFill(0.37f);
    }
    co_await client->RefreshShop();
    Process->SetFill(0.38f);
    co_await client->IMainRegetInfo1();
    Process->SetFill(0.39f);
    co_await client->GetWorldChatList();
    co_await client->GetInvitedList();
    co_await client->GetActiveInfo();
    co_await client->GetBattlePassInfo();
    co_await client->ActiveMatchList();
    co_await client->GetPveInfo();
    GameData::LoadWorldMessageState();
}

// Time is added before the bar is drawn, and the share is capped at 1, so the last step lands on
// `to`. With frames of 0.04 seconds, a fill of 0.1 draws shares of 0.4, 0.8 and 1.
Task<> ToMenuMgr::IFill(float from, float to, float seconds) {
    for (float dur = 0; dur < seconds;) {
        dur += Time::Delta();
        Process->SetFill(Lerp(from, to, std::min(dur / seconds, 1.0f)));
        co_await NextFrame();
    }
}

Task<> ToMenuMgr::ToLogin() {
    // Runs from `OnStart` and is not restarted with `Loading`, so repeated losses cannot prolong
    // the stay beyond 120 seconds. A link that still stands is closed before the login scene
    // loads.
    co_await Seconds(WatchdogSeconds);
    if (MainClient::Ins->Connected()) {
        MainClient::Ins->Disconnect();
    }
    Scenes::Load("login");
}

void ToMenuMgr::OnDisconnected() {
    // The old run is stopped first; otherwise two would move the bar and each would load the menu.
    loading.Stop();
    loading = Start(Loading());
}

void ToMenuMgr::OnReconnectEnd(bool ok, const std::string& /*err*/) {
    Ok = ok;
    if (!ok) {
        Scenes::Load("login");
    }
}
