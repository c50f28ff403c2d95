#pragma once

#include "ui/battle/chapter/dialogs/ChapterBreakDialog.h"

/// Stands over a chapter run while game time is stopped. The player sails on, or leaves for the menu once he has
/// confirmed it; a run that could only be resumed would trap whoever wants to stop.
class PvePauseMgr : public ChapterBreakDialog {
private:
    REFLECT(PvePauseMgr, ChapterBreakDialog);
};
