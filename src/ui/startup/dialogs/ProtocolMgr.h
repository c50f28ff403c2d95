#pragma once

#include "ui/common/BaseDialog.h"

class LoginMgr;

/// Links to the terms and the privacy policy, and a button that accepts them. It is there for a downloaded script to
/// open, as "Scenes/ProtocolDialog".
class ProtocolMgr : public BaseDialog {
public:
    void Init(const Ref<LoginMgr>& mgr);

    /// 1 opens the terms, and any other number the privacy policy.
    void ToWeb(int type);
    void Continue();

private:
    REFLECT(ProtocolMgr, BaseDialog, Fields(Btn1, Btn2), Actions(ToWeb, Continue));

    void OnCreate() override;

    Ref<Node> Btn1;
    Ref<Node> Btn2;
    Ref<LoginMgr> Mgr;
};
