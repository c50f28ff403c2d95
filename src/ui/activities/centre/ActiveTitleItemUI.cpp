/*
 * Draws one title of the activity centre with its selection and its dot, all asked from ActiveMgr,
 * and passes a tap back to it.
 */
#include "ui/activities/centre/ActiveTitleItemUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/activities/centre/ActiveMgr.h"

REGISTER(ActiveTitleItemUI);

void ActiveTitleItemUI::Init(int idx) {
    Index = idx;
    const Ref<ActiveMgr> centre = ActiveMgr::Ins;
    if (!centre) {
        return;
    }
    // Notice titles are the operator's words, drawn as they stand.
    Title->SetLiteral(centre->GetTitle(idx));
    const bool isSelected = idx == centre->CurIndex();
    Btn->SetInteractable(!isSelected);
    GetNode()->Find("Lit")->SetActive(isSelected);
    Title->SetColor(isSelected ? Color::Black : UnSelectedColor);
    // A negative value means not read yet. The outline is read once, before a selection sets it to
    // 0, or a reused cell could keep 0 as its normal outline.
    if (restOutline < 0) {
        restOutline = Title->Outline;
    }
    Title->Outline = isSelected ? 0 : restOutline;
    Dot->SetActive(centre->CheckHasNew(idx));
}

void ActiveTitleItemUI::Onclick() {
    const Ref<ActiveMgr> centre = ActiveMgr::Ins;
    if (!centre) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    centre->SetCurIndex(Index);
    // Follows SetCurIndex, so the cells are drawn from the new selection and the new seen marks.
    centre->RefreshTitle();
}
