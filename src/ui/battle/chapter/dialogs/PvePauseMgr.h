#pragma once

#include "ui/battle/chapter/dialogs/ChapterBreakDialog.h"

/// Stands over a chapter while game time is stopped. Only the final mode, which never ends, can be left from here.
class PvePauseMgr : public ChapterBreakDialog {
private:
    REFLECT(PvePauseMgr, ChapterBreakDialog, Fields(Btn2));

    void OnCreate() override;

    /// The button that leaves.
    Ref<Node> Btn2;
};
