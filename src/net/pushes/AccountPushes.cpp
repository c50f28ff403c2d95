/*
 * Handles what the main server pushes about the player's account and about coming maintenance. The
 * handlers store the news in `GameData` before they raise a signal, because the signals carry no
 * data and a listener has to find it there. Where the screen that would show it is missing, a
 * second login or a ban leads straight to the login screen.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "data/account/Account.h"
#include "engine/core/Log.h"
#include "net/Hotfix.h"

void MainClient::OnOtherLoginDo() {
    PATCH_POINT_CALL(MainClient::OnOtherLoginDo);
    GameData::OtherLogin = true;
    GameData::SaveLoginInfo(0, "", "");
    // Its prompt is the only way on, and the overlay of a reconnection would lie over it.
    GiveUpReconnecting();
    if (Presence::Menu.Exists()) {
        // `GoToLogin` is handed over as the prompt's callback, so the player stays on the menu
        // until the prompt calls it.
        Presence::Menu.Prompt.Raise("[[other_login_prompt]]", {this, &MainClient::GoToLogin});
    } else {
        GoToLogin();
    }
}

void MainClient::OnRemindDo(const Msg::Remind4KORVA& reminder) {
    PATCH_POINT_CALL(MainClient::OnRemindDo, reminder);
    GameData::Yiri4Remind = MakeShared<Msg::Remind4KORVA>(reminder);
    if (Presence::MainScene.Active()) {
        Presence::MainScene.CheckShowYiriPrompt.Raise();
    }
}

void MainClient::OnForbidDo(const Msg::Forbid4KORVA& ban) {
    PATCH_POINT_CALL(MainClient::OnForbidDo, ban);
    // While the main scene is up it shows the ban, and the player stays logged in here. Otherwise
    // the stored ban is cleared and the logout happens at once.
    if (Presence::MainScene.Active()) {
        GameData::Yiri4Forbid = MakeShared<Msg::Forbid4KORVA>(ban);
        Presence::MainScene.CheckShowYiriPrompt.Raise();
        return;
    }
    GameData::Yiri4Forbid = nullptr;
    Account::Current().ReportSelvan(ban.serial());
    Account::Current().LoginOut();
    GoToLogin();
}

void MainClient::OnValidationDo(const Msg::Validation4KORVA& validation) {
    PATCH_POINT_CALL(MainClient::OnValidationDo, validation);
    GameData::Yiri4Valid = MakeShared<Msg::Validation4KORVA>(validation);
    if (Presence::MainScene.Active()) {
        Presence::MainScene.CheckShowYiriValid.Raise();
    }
}

void MainClient::OnMsgMaintenanceSoon(const Msg::MaintenanceSoon& warning) {
    PATCH_POINT_CALL(MainClient::OnMsgMaintenanceSoon, warning);
    GameData::IsMaintaining = true;
    // Kept as a point in time, so it does not matter how much later it is read: 300 remaining
    // seconds become a time five minutes from now.
    GameData::SysMaintainTime = SecondsFromNow(warning.remainsecond());
    Presence::MainScene.CheckMaintain.Raise();
    Presence::BattleReady.ForceBackMain.Raise();
    Log::Info("服务器将在 {} 秒后维护", warning.remainsecond());
}
