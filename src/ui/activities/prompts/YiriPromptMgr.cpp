/*
 * Shows a fixed title and text with one button, which closes the dialog and, if Init asked for it,
 * starts the logout.
 */
#include "ui/activities/prompts/YiriPromptMgr.h"

#include "data/Presence.h"
#include "data/account/Account.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"

REGISTER(YiriPromptMgr);

void YiriPromptMgr::Init(const std::string& title, const std::string& content, bool needLogout) {
    Title->SetText(title);
    Content->SetText(content);
    NeedLogout = needLogout;
}

void YiriPromptMgr::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    CloseAnim("");
    if (NeedLogout) {
        // On the client, which outlives the dialog even when one long frame ends its animation.
        MainClient::Ins->Start(ILogout());
    }
}

void YiriPromptMgr::OnCreate() {
    CanClose = false;
}

// Static, so it touches no member of a dialog that may be gone. With the menu present the
// channel's logout is awaited first; the account is logged out before the login scene loads.
Task<> YiriPromptMgr::ILogout() {
    if (Presence::Menu.Exists()) {
        const LoadingGuard loading;
        co_await MainClient::Ins->ChannelBind("Logout", "");
    } else {
        co_await NextFrame();
    }
    Account::Current().LoginOut();
    Scenes::Load("login");
}
