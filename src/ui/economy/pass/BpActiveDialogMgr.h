#pragma once

#include "ui/common/BaseDialog.h"

/// The pop-up after the login that shows the pass's sales, once while the client runs.
class BpActiveDialogMgr : public BaseDialog {
public:
    static inline Ref<BpActiveDialogMgr> Ins;

    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnDestroy() override;

    /// Whether the pop-ups go on when it closes; not when it is left for the VIP offers.
    bool NeedCheck = true;

private:
    REFLECT(BpActiveDialogMgr, BaseDialog, Fields(Pos), Actions(Close));

    Ref<Node> Pos;
};
