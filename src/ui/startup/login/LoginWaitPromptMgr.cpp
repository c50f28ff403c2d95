/*
 * Counts the wait down second by second, then enables the button that closes the dialog.
 * `CloseCallback` runs on destruction, whatever caused it, so an owner that removes the dialog
 * without wanting the call must replace it first.
 */
#include "ui/startup/login/LoginWaitPromptMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

REGISTER(LoginWaitPromptMgr);

void LoginWaitPromptMgr::Init(int waitTime, Callback<> closeCallback) {
    Count = waitTime;
    CloseCallback = std::move(closeCallback);
    Start(IRemaining());
}

void LoginWaitPromptMgr::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    CloseAnim("");
}

void LoginWaitPromptMgr::OnCreate() {
    CanClose = false;
}

void LoginWaitPromptMgr::OnDestroy() {
    CloseCallback();
}

Task<> LoginWaitPromptMgr::IRemaining() {
    for (; Count >= 1; --Count) {
        WaitTime->SetText(std::to_string(Count));
        co_await Seconds(1);
    }
    WaitTime->GetNode()->SetActive(false);
    Btn->SetInteractable(true);
}
