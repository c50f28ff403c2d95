#pragma once

#include "ui/common/BaseDialog.h"

class Button;
class Text;

/// The login queue: counts the seconds down, and then offers to ask again.
class LoginWaitPromptMgr : public BaseDialog {
public:
    void Init(int waitTime, Callback<> closeCallback);
    void BtnOnclick();

    /// Called when the dialog is destroyed.
    Callback<> CloseCallback;

private:
    REFLECT(LoginWaitPromptMgr, BaseDialog, Fields(WaitTime, Btn), Actions(BtnOnclick));

    void OnCreate() override;
    void OnDestroy() override;
    Task<> IRemaining();

    Ref<Text> WaitTime;
    Ref<Button> Btn;
    int Count = 0;
};
