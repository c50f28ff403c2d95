/*
 * Runs the login as one restartable task, `IELogin`, beside three tasks that just draw: one moves
 * the bar, two write percentages into the tips label. The login reports through `sp` and the two
 * `toUpdate` flags, which the drawing tasks poll every frame. A lost link or the retry button
 * restarts it from the top, while `Err` stops it and shows the network panel. `Cancel` and the
 * queue dialog steer it through `isNeedWait` and `NeedWait`.
 */
#include "ui/startup/login/LoginMgr.h"

#include "app/App.h"
#include "assets/Resources.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "net/MainClient.h"
#include "net/update/UpdateClient.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/startup/Backgrounds.h"
#include "ui/startup/login/LoginWaitPromptMgr.h"

REGISTER(LoginMgr);

namespace {

constexpr float RestartPause = 0.5f;
constexpr float AskAgainPause = 3;

/// The bar creeps up to here by itself, in that many seconds, while the first checks run.
constexpr float CreepEnd = 0.6f;
constexpr float CreepSeconds = 2;

constexpr Vec3 StoreButtonAlone{0, -220, 0};
constexpr Vec3 StoreButtonBesideCancel{200, -220, 0};

} // namespace

void LoginMgr::OnStart() {
    // A login on another device ends up here from anywhere, also from a paused chapter.
    Time::SetScale(1);
    // Joined before `IELogin` starts, as its first request may already fail.
    UpdateClient::Ins->ErrCallback.Join(this, &LoginMgr::Err);
    Backgrounds::SpanWidth(*Bg, *C);
    GameData::InitMain();
    Audio::StopAll();
    MainClient::Ins->OnDisconnected.Join(this, &LoginMgr::OnDisconnect);

    login = Start(IELogin());
    Start(UpdateProcess());
    Start(UpdateTabelProcess());
    Start(UpdateAssetProcess());
    // Held until `Scenes::Release` at the end of `IELogin`.
    Scenes::LoadHeld("login2");
}

void LoginMgr::TryAgin() {
    Audio::Play(SoundMgr::ButtonOn);
    NetWorkTipsPanel->SetActive(false);
    Restart();
}

void LoginMgr::Exit() {
    Audio::Play(SoundMgr::ButtonOff);
    Engine::Quit();
}

void LoginMgr::Cancel() {
    Audio::Play(SoundMgr::ButtonOff);
    // `IWaitWhileObsolete` sees this after its pause and one more check. Nothing sets it back, so
    // a restarted login does not wait there again.
    isNeedWait = false;
    UpgradePanel->SetActive(false);
}

void LoginMgr::OnGoToShop() {
    Audio::Play(SoundMgr::ButtonOn);
    App::GoToOther();
}

void LoginMgr::GotoFeedBack() {
    Audio::Play(SoundMgr::ButtonOn);
    App::GoToFeedBack();
}

void LoginMgr::Err() {
    // The drawing tasks run on; `TryAgin` starts the login anew.
    login.Stop();
    // What the stopped checks showed is no longer true; a retry shows it again if it still is.
    MaintainingText->SetActive(false);
    UpgradePanel->SetActive(false);
    NetWorkTipsPanel->SetActive(true);
}

void LoginMgr::OnDisconnect() {
    // The place in the queue went with the link.
    if (waitDialog) {
        // Cleared first, because destroying the dialog calls it, and `Continue` would start a
        // queue check beside the restarted login.
        waitDialog->CloseCallback = nullptr;
        waitDialog->GetNode()->Destroy();
    }
    Restart();
}

void LoginMgr::Restart() {
    // Stopped first, so that two logins never run side by side.
    login.Stop();
    IsReconect = true;
    login = Start(IELogin());
}

Task<> LoginMgr::IELogin() {
    if (IsReconect) {
        co_await Seconds(RestartPause);
    }
    co_await IUpdate();
    co_await IWaitOutMaintenance();

    sp = 0.7f;
    Log::Info("开始连接服务器");
    co_await MainClient::Ins->Connect();
    co_await ICheckWait();
    // With a queue, `ICheckWait` returns while `NeedWait` is still set. The login then rests here
    // until a later check, started when the dialog closes, clears it.
    co_await Until([this] { return !NeedWait; });
    Log::Info("连接服务器成功");

    const auto verdict = co_await MainClient::Ins->VerConfig();
    sp = 0.8f;
    if (verdict != Msg::VerConfigA::Success) {
        // Nothing follows, so the panel offers no way to decline an optional update declined before.
        Btn1->SetLocalPosition(StoreButtonAlone);
        Btn2->SetActive(false);
        UpgradePanel->SetActive(true);
        co_return;
    }
    co_await MainClient::Ins->UpdateTable();
    toUpdateTabel = false;

    sp = 0.9f;
    co_await ShipResources::ILoadAllShip();
    Scenes::Release();
    MainClient::Ins->ReconnectCout = 0;
}

Task<> LoginMgr::IUpdate() {
    co_await UpdateClient::Ins->IVerHost();
    sp = 0.1f;
    co_await UpdateClient::Ins->IStoreURL();

    // Cleared on each pass, also after a restart; `ILoadAllShip` loads them again near the end of
    // `IELogin`.
    ShipResources::ClearAll();
    sp = 0.3f;
    Label1->SetActive(false);
    Label2->SetActive(false);
    TipsText->GetNode()->SetActive(true);
    TipsText->UpdateValue("[[login_tips6]]");
    co_await UpdateClient::Ins->ICheckVersion();
    toUpdateAsset = false;

    sp = 0.4f;
    co_await IWaitWhileObsolete();
    co_await UpdateClient::Ins->ICheckAsset();
    App::Ins->LoadPatch();
}

// Asks again 3 s after each answer until the version is current or the player declines. No answer
// also keeps the login waiting, but with the panel hidden.
Task<> LoginMgr::IWaitWhileObsolete() {
    int verdict = co_await UpdateClient::Ins->ICheckObsolete();
    sp = 0.6f;
    while (verdict != UpdateClient::Current && isNeedWait) {
        ShowUpgradePanel(verdict);
        co_await Seconds(AskAgainPause);
        verdict = co_await UpdateClient::Ins->ICheckObsolete();
    }
    UpgradePanel->SetActive(false);
}

// An obsolete version gets the store button alone in the middle; an optional update moves it to x
// = 200 and shows `Btn2` beside it.
void LoginMgr::ShowUpgradePanel(int verdict) {
    const bool mustUpdate = verdict == UpdateClient::Obsolete;
    UpgradePanel->SetActive(verdict != UpdateClient::NoAnswer);
    Btn1->SetLocalPosition(mustUpdate ? StoreButtonAlone : StoreButtonBesideCancel);
    Btn2->SetActive(verdict == UpdateClient::CanUpdate);
    if (mustUpdate) {
        UpdateTips->UpdateValue("[[old_version_tips2]]");
    }
}

Task<> LoginMgr::IWaitOutMaintenance() {
    // Any result but `Maintenance` lets the login go on.
    while (co_await UpdateClient::Ins->ICheckAlive() == UpdateClient::Maintenance) {
        MaintainingText->SetActive(true);
        co_await Seconds(AskAgainPause);
    }
    MaintainingText->SetActive(false);
}

Task<> LoginMgr::ICheckWait() {
    const int seconds = co_await MainClient::Ins->CheckQueuing(0);
    // Less than a second to wait counts as admitted.
    if (seconds < 1) {
        NeedWait = false;
    } else {
        ShowWaitDialog(seconds);
    }
}

void LoginMgr::ShowWaitDialog(int waitTime) {
    NeedWait = true;
    waitDialog = Resources::Load("Scenes/LoginWaitPrompt")->Instantiate<LoginWaitPromptMgr>(Bg->GetNode()->Parent());
    waitDialog->Init(waitTime, {this, &LoginMgr::Continue});
}

void LoginMgr::Continue() {
    // The dialog also calls this when it is destroyed along with its scene, and then no new check
    // may start.
    if (GetNode()->ActiveInScene() && !Scenes::IsLeaving()) {
        Start(ICheckWait());
    }
}

Task<> LoginMgr::UpdateProcess() {
    TheSlider->SetFill(0);
    while (Enabled()) {
        const float fill = TheSlider->Fill();
        if (sp < CreepEnd && fill < CreepEnd) {
            TheSlider->SetFill(std::min(fill + CreepEnd / CreepSeconds * Time::Delta(), CreepEnd));
        } else {
            TheSlider->SetFill(std::max(fill, Lerp(CreepEnd, 1.0f, sp)));
        }
        co_await NextFrame();
    }
}

// Shares the label with `UpdateAssetProcess`, whose flag is cleared earlier in the login. Neither
// flag is set again, so a restart after that shows no more percentages from that task.
Task<> LoginMgr::UpdateTabelProcess() {
    while (toUpdateTabel) {
        TipsText->UpdateParams({std::to_string(MainClient::Ins->Percent())});
        co_await NextFrame();
    }
    TipsText->UpdateValue("[[login_tips5]]");
}

Task<> LoginMgr::UpdateAssetProcess() {
    while (toUpdateAsset) {
        TipsText->UpdateParams({std::to_string(UpdateClient::Ins->Percent())});
        co_await NextFrame();
    }
    TipsText->UpdateValue("[[login_tips3]]");
}
