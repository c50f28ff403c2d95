#pragma once

#include "ui/common/BaseDialog.h"

class Text;

/// A message of the operator: a reminder, or a ban or refused login, after which its button logs the player out.
class YiriPromptMgr : public BaseDialog {
public:
    /// Both texts are shown as they are.
    void Init(const std::string& title, const std::string& content, bool needLogout);
    void BtnOnclick();

private:
    REFLECT(YiriPromptMgr, BaseDialog, Fields(Title, Content), Actions(BtnOnclick));

    void OnCreate() override;
    static Task<> ILogout();

    Ref<Text> Title;
    Ref<Text> Content;
    bool NeedLogout = false;
};
