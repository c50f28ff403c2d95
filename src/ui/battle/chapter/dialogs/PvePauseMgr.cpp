/*
 * Only registers the dialog, which gets its behaviour from `ChapterBreakDialog`.
 */
#include "ui/battle/chapter/dialogs/PvePauseMgr.h"

#include "engine/scene/Register.h"

REGISTER(PvePauseMgr);
