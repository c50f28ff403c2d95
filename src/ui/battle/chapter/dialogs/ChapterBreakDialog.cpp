/*
 * Resumes a chapter run or leaves it, setting the time scale back to 1 either way. `Quit` itself
 * only opens a prompt and leaves time as it is; the prompt's first button calls `SureQuit`, which
 * loads the menu.
 */
#include "ui/battle/chapter/dialogs/ChapterBreakDialog.h"

#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "rules/ChapterRewards.h"
#include "ui/common/PromptDialogMgr.h"

REGISTER(ChapterBreakDialog);

void ChapterBreakDialog::OnCreate() {
    CanClose = false;
}

void ChapterBreakDialog::Continue() {
    Time::SetScale(1);
    Audio::Play(SoundMgr::ButtonOn);
    CloseAnim("");
}

void ChapterBreakDialog::Quit() {
    const bool isFinalMode = GameData::PveInfo->pveindex() == ChapterRewards::FinalChapter;
    PromptDialogMgr::Create(GetNode()->Parent(), isFinalMode ? "[[pve_exit_tips2]]" : "[[pve_exit_tips1]]", 2)
        ->SetBtn1ClickedEvent({this, &ChapterBreakDialog::SureQuit});
}

void ChapterBreakDialog::SureQuit() {
    Time::SetScale(1);
    Audio::Play(SoundMgr::ButtonOn);
    Scenes::Load("to_menu");
}
