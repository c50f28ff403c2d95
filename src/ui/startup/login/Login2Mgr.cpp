/*
 * Logs in in two stages. The platform's login is begun by a button, or by the scene itself if the
 * player agreed earlier, and answers in `LoginCallback`. That starts `IELogin` for the main server
 * together with six tasks, which wait until `Flag` falls, then fetch data or choose the next scene
 * and tick themselves off in `Completeds`. `IELogin` loads the chosen scene when all are ticked. A
 * reconnection that has logged in by itself goes through `ToNextScene` instead.
 */
#include "ui/startup/login/Login2Mgr.h"

#include "app/App.h"
#include "assets/Resources.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/account/PaymentSession.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Toggle.h"
#include "net/Hotfix.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/common/notice/NotifyDialogMgr.h"
#include "ui/menu/hooks/ActivitiesScreens.h"

REGISTER(Login2Mgr);

namespace {

// Names no platform. Only the automatic login passes it, and only while the platform reports a
// valid login.
constexpr Nerio::ePlatform StoredLogin = Nerio::ePlatform_None;
constexpr float AgreementTipSeconds = 2.5f;
constexpr float BounceSeconds = 0.15f;

/// How long the platform has to answer once the player is back from its app.
constexpr float AnswerGrace = 2;

// A type without a case of its own logs in as a guest.
Nerio::ePlatform PlatformOf(int loginType) {
    switch (loginType) {
    case Account::Messenger:
        return Nerio::ePlatform_Parlo;
    case Account::Im:
        return Nerio::ePlatform_Tavi;
    case Account::Apple:
        return Nerio::ePlatform_Apple;
    default:
        return Nerio::ePlatform_Guest;
    }
}

void FollowLink(const std::string& address) {
    Audio::Play(SoundMgr::ButtonOn);
    MorvanePlugin::Instance()->OpenUrl(address);
}

} // namespace

void Login2Mgr::OnCreate() {
    App::Ins->OnGainFocus.Join(this, &Login2Mgr::OnCheckFoucus);
    GetNode()->Find("Bottom/Btns/Btn1")->SetActive(false);
    GetNode()->Find("Bottom/Btns/Btn4")->SetActive(false);

    MorvanePlugin& platform = *MorvanePlugin::Instance();
    MainClient::Ins->OnDisconnected.Join(this, &Login2Mgr::OnDisconnect);
    // Assigned and not joined: there is one such callback, and `IELogin` takes it away once the
    // link is ready for the login.
    MainClient::Ins->PreLoginReconnectCallback = {this, &Login2Mgr::OnReconnectEnd};
    platform.YiriLoginResult = {this, &Login2Mgr::LoginCallback};

    HasUserAgree = GameData::LoadUserAgree();
    // Ticked in advance only if the player agreed before and the platform's login is still valid.
    // `BeginYiriLogin` asks for the tick, so a new player is not logged in without pressing a
    // button.
    CheckBox->SetIsOn(HasUserAgree && platform.ValidLoginIn());
    ContentText->UpdateValue("[[age_tips_content]]");

    platform.GetNoticeData();
    // Notices hold the automatic login back: it then begins when the dialog calls back.
    if (platform.LoginNotices.empty()) {
        BeginYiriLogin();
    } else {
        NotifyDialogMgr::Create(GetNode(), NotifyDialogMgr::LoginNotices, {this, &Login2Mgr::BeginYiriLogin});
    }
}

void Login2Mgr::Login(int type) {
    PATCH_POINT_CALL(Login2Mgr::Login, type);
    Audio::Play(SoundMgr::ButtonOn);
    // Without the agreement nothing is sent to the platform; the tip and the bouncing box show
    // what is missing.
    if (!CheckBox->IsOn()) {
        ShowTips("[[yiri_agreement_tips]]");
        TextTipsMgr::Ins->SetWaitTime(AgreementTipSeconds);
        DoCheckBoxAnim();
        return;
    }
    ShowLoading(true);
    // Set before the platform is called, because its answer clears it. The automatic login leaves
    // it unset, so a return to the app reports no failure for that one.
    NeedShowTips = true;
    MorvanePlugin::Instance()->LoginIn(PlatformOf(type));
}

void Login2Mgr::Btn1Onclick() {
    PATCH_POINT_CALL(Login2Mgr::Btn1Onclick);
    FollowLink(GameConfig::YiriContractURl);
}

void Login2Mgr::Btn2Onclick() {
    PATCH_POINT_CALL(Login2Mgr::Btn2Onclick);
    FollowLink(GameConfig::YiriPrivacytURl);
}

void Login2Mgr::Btn3Onclick() {
    PATCH_POINT_CALL(Login2Mgr::Btn3Onclick);
    FollowLink(GameConfig::YiriChildrenPrivacytURl);
}

void Login2Mgr::GotoFeedBack() {
    PATCH_POINT_CALL(Login2Mgr::GotoFeedBack);
    Audio::Play(SoundMgr::ButtonOn);
    App::GoToFeedBack();
}

void Login2Mgr::ShowAgeTips(bool isShow) {
    Audio::Play(isShow ? SoundMgr::ButtonOn : SoundMgr::ButtonOff);
    AgeTips->SetActive(isShow);
}

void Login2Mgr::ShowLoading(bool isShow) {
    PATCH_POINT_CALL(Login2Mgr::ShowLoading, isShow);
    Loading->SetActive(isShow);
}

void Login2Mgr::ShowTips(std::string_view tips) {
    PATCH_POINT_CALL(Login2Mgr::ShowTips, tips);
    TextTipsMgr::Create(GetNode(), tips);
}

void Login2Mgr::ShowYiriDialog(const std::string& content) {
    PATCH_POINT_CALL(Login2Mgr::ShowYiriDialog, content);
    const Ref<Node> prompt = Resources::Load("Scenes/YiriPrompt")->Instantiate(GetNode());
    MenuHooks::Activities.InitOperatorPrompt(prompt, LanguagesTool::ConvertKey("prompt"), content, true);
}

void Login2Mgr::DoCheckBoxAnim() {
    PATCH_POINT_CALL(Login2Mgr::DoCheckBoxAnim);
    const Ref<Node> box = CheckBoxBackground();
    // Doubles the box and shrinks it again, 0.15 seconds each way.
    Tween::Sequence(box).Then(Tween::Scale(box, 2, BounceSeconds)).Then(Tween::Scale(box, 1, BounceSeconds));
}

Ref<Node> Login2Mgr::CheckBoxBackground() const {
    return CheckBox->GetNode()->Find("Background");
}

void Login2Mgr::BeginYiriLogin() {
    PATCH_POINT_CALL(Login2Mgr::BeginYiriLogin);
    // The call may come from the notice dialog at a time when this scene is hidden or already
    // being left.
    const bool isStanding = GetNode()->ActiveInScene() && !Scenes::IsLeaving();
    if (isStanding && MorvanePlugin::Instance()->ValidLoginIn() && CheckBox->IsOn()) {
        ShowLoading(true);
        MorvanePlugin::Instance()->LoginIn(StoredLogin);
    }
}

void Login2Mgr::LoginCallback(int loginRlt, const std::string& errStr) {
    PATCH_POINT_CALL(Login2Mgr::LoginCallback, loginRlt, errStr);
    // Cleared before anything else, so that a `CheckLoginBack` still waiting finds the answer
    // given and reports no failure.
    NeedShowTips = false;
    ShowLoading(false);
    if (loginRlt == Account::NotLoggedIn) {
        // A failure without a text ends silently; the buttons can be used again, as the loading
        // sign is already gone.
        if (!errStr.empty()) {
            ShowTips(errStr);
        }
        return;
    }
    // The tasks below wait for the player's info. Emptied here, it makes them wait for that of
    // this login and not go on with what an earlier one left.
    GameData::MyPlayerInfo = nullptr;
    Start(IELogin(loginRlt));
    Start(IComplete(Other, IEOther()));
    Start(IComplete(Messages, IEMessage()));
    Start(IComplete(Clan, IEClan()));
    Start(IComplete(Items, IEItems()));
    Start(IComplete(Friends, IEFriend()));
    // With false it only chooses the scene; loading it is left to `IELogin`, which waits for the
    // other groups as well.
    Start(IComplete(SceneChoice, IToNextScene(false)));
}

void Login2Mgr::OnCheckFoucus() {
    PATCH_POINT_CALL(Login2Mgr::OnCheckFoucus);
    // Gaining focus while an answer is due is taken as the player's return from the platform's
    // app.
    if (NeedShowTips) {
        Start(CheckLoginBack());
    }
}

Task<> Login2Mgr::CheckLoginBack() {
    PATCH_POINT(Login2Mgr::CheckLoginBack);
    co_await Seconds(AnswerGrace);
    // Asked again, since the answer may have come during the wait. Clearing the flag keeps a
    // second check, started by another change of focus, from showing the tip twice.
    if (NeedShowTips) {
        NeedShowTips = false;
        ShowLoading(false);
        ShowTips("[[yiri_login_failed]]");
    }
}

Task<> Login2Mgr::IELogin(int type) {
    PATCH_POINT(Login2Mgr::IELogin, type);
    CheckBoxBackground()->SetLocalScale(1);
    if (!HasUserAgree) {
        GameData::SaveUserAgree();
    }
    ShowLoading(true);
    ShowTips("[[yiri_login_success]]");

    // From here on, a reconnection logs in by itself and reports how that went.
    co_await Until([this] { return !NeedWaitReconnect && MainClient::Ins->Connected(); });
    MainClient::Ins->PreLoginReconnectCallback = nullptr;
    MainClient::Ins->ReconnectEndCallback.Join(this, &Login2Mgr::OnReconnectEndCallback);

    const MorvanePlugin& platform = *MorvanePlugin::Instance();
    const Msg::ChannelLoginA answer =
        co_await MainClient::Ins->ChannelLogin(Account::ChannelTypeOf(type), platform.GetUid(), platform.GetAvatar());
    if (!answer.success()) {
        ShowLoading(false);
        ShowYiriDialog(answer.failreason());
        // After a refusal the player may try again, and the next `IELogin` waits for
        // `NeedWaitReconnect` to fall. This callback is what clears it after a lost link.
        MainClient::Ins->PreLoginReconnectCallback = {this, &Login2Mgr::OnReconnectEnd};
        co_return;
    }
    // Lets the waiting tasks go. Those that also need the player's info stay until `GetPlayerInfo`
    // below has brought it, so the fetches run alongside the rest of this function.
    Flag = false;
    PaymentSession::InitializePurchasing.Raise();
    co_await MainClient::Ins->GetSetting();
    co_await MainClient::Ins->GetPlayerInfo();
    MainClient::Ins->ReportLogin();

    // Tested once the frame's other tasks have run, so that the group which finishes last lets the next scene in
    // at the end of that same frame, and not a frame later.
    while (std::ranges::count(Completeds, false) > 0) {
        co_await EndOfFrame();
    }
    GameData::IsRelogin = false;
    // Read only after `SceneChoice` is ticked, so it holds the final choice: the menu, a guide, or
    // "loading" for a battle.
    Scenes::Load(NextSceneName);
}

void Login2Mgr::OnDisconnect() {
    PATCH_POINT_CALL(Login2Mgr::OnDisconnect);
    // Holds `IELogin` back before its request, until `OnReconnectEnd` clears it and the client is
    // connected.
    NeedWaitReconnect = true;
}

void Login2Mgr::OnReconnectEnd() {
    PATCH_POINT_CALL(Login2Mgr::OnReconnectEnd);
    NeedWaitReconnect = false;
}

void Login2Mgr::OnReconnectEndCallback(bool success, const std::string& errStr) {
    PATCH_POINT_CALL(Login2Mgr::OnReconnectEndCallback, success, errStr);
    // Leaves at once, so one reconnection is reported here and later ones are not.
    MainClient::Ins->ReconnectEndCallback.Leave(this);
    if (success) {
        ToNextScene();
    } else {
        ShowLoading(false);
        ShowYiriDialog(errStr);
    }
}

void Login2Mgr::ToNextScene() {
    PATCH_POINT_CALL(Login2Mgr::ToNextScene);
    // The reconnection has done the login, so the flag falls here in place of `IELogin`; without
    // this the choice of scene would keep waiting. True makes that task load the scene itself,
    // without asking `Completeds`.
    Flag = false;
    Start(IToNextScene(true));
}
