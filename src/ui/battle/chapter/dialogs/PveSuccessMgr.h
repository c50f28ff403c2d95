#pragma once

#include "ui/battle/chapter/dialogs/ChapterBreakDialog.h"

/// Says that a level has been won. The next one starts when it has closed.
class PveSuccessMgr : public ChapterBreakDialog {
private:
    REFLECT(PveSuccessMgr, ChapterBreakDialog);

    void OnDestroy() override;
};
