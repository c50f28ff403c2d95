#include "ui/battle/chapter/dialogs/PvePauseMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/activities/chapters/Chapters.h"

REGISTER(PvePauseMgr);

void PvePauseMgr::OnCreate() {
    ChapterBreakDialog::OnCreate();
    Btn2->SetActive(GameData::PveInfo->pveindex() >= Chapters::FinalMode);
}
