#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;

/// Tells the player that his store account already has the progress of another game account, and offers to switch.
class OtherAccountDialogMgr : public BaseDialog {
public:
    /// The kinds of account, as the last login stores them.
    enum { NoAccount = 0, GooglePlay = 1, Unbound = 2, Facebook = 10 };

    void BtnOnclick();

    /// Binds that account on the main server, remembers it, and starts the login over.
    static Task<> IBind(std::string id, int type);

private:
    REFLECT(OtherAccountDialogMgr, BaseDialog, Fields(label), Actions(BtnOnclick));

    void OnCreate() override;
    void OnFrame() override;

    Ref<LanguageLabel> label;
};
