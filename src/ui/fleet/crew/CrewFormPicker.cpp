/*
 * Shows which crew form a ship uses and lets the player change it from a list that fades in and
 * out. `SetShip` has to come first, because the current form is read from that ship's data each
 * time. A choice goes to the server, and only its success updates the name and closes the list.
 * `IsShowForms` changes when a fade ends, while a second flag blocks presses during it.
 */
#include "ui/fleet/crew/CrewFormPicker.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiTween.h"
#include "net/MainClient.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewBtnItemUI.h"
#include "ui/widgets/PaidAction.h"

REGISTER(CrewFormPicker);

namespace {

constexpr float FadeSeconds = 0.15F;

} // namespace

void CrewFormPicker::InitFormBtnsName() {
    GetNode()->SetActive(GameData::MyPlayerInfo->lv >= CfgMgr::Settings<Config::unlock_sys>()->crew());
    BtnsList->SetCount(static_cast<int>(GameData::CrewFormList.size()));
}

void CrewFormPicker::SetShip(int id) {
    shipId = id;
    // Closes a list left open for the previous ship. It also clears `IsShowForms`, so `SetForm`
    // updates just the name.
    ForceHideForms();
    SetForm(CurFormIndex());
}

int CrewFormPicker::CurFormIndex() const {
    // The ship counts forms from 1, the list from 0: form 3 is index 2. A value of 0 or less is
    // treated as form 1, index 0.
    return std::max(GameData::AllShips.at(shipId)->CrewFromIndex, 1) - 1;
}

void CrewFormPicker::SetForm(int index) {
    CrewBtnItemUI::ShowFormName(*FormName, index);
    if (IsShowForms) {
        BtnsList->RefreshCells();
    }
}

void CrewFormPicker::ShowForms() {
    if (IsShowFormsAnimaintion) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    IsShowFormsAnimaintion = true;
    // The panel must be active and filled, starting from the current form, before it fades in.
    // `IsShowForms` still holds the state before the press, so the fade's target is its opposite.
    if (!IsShowForms) {
        FormsPanel->GetNode()->SetActive(true);
        BtnsList->RefillCells(CurFormIndex());
    }
    UiTween::Fade(FormsPanel, IsShowForms ? 0 : 1, FadeSeconds).OnComplete(this, &CrewFormPicker::OnFaded);
}

void CrewFormPicker::OnFaded() {
    IsShowFormsAnimaintion = false;
    IsShowForms = !IsShowForms;
    // When closing, the panel is deactivated only here, so it stays visible while it fades out.
    FormsPanel->GetNode()->SetActive(IsShowForms);
}

void CrewFormPicker::ForceHideForms() {
    // A fade left running would end in `OnFaded`, which would flip `IsShowForms` after it is reset
    // here.
    Tween::KillOf(FormsPanel);
    IsShowFormsAnimaintion = false;
    IsShowForms = false;
    FormsPanel->Alpha = 0;
    FormsPanel->GetNode()->SetActive(false);
}

void CrewFormPicker::FormBtnOnclick(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    if (index == CurFormIndex()) {
        // The rows are pressed while the list is open, so this toggle closes it, with no request
        // for a form already in use.
        ShowForms();
    } else {
        // A refused change leaves the list open on the form that stays.
        Ref<PaidAction> paid = Get<PaidAction>();
        // The component is added on the first choice and reused for later ones.
        if (!paid) {
            paid = GetNode()->Add<PaidAction>();
        }
        paid->Run({.Send = [this, index] { return IChangeForm(index); },
                   .OnSuccess = {this,
                                 [this, index] {
                                     SetForm(index);
                                     ShowForms();
                                 }},
                   .ShowsRefusal = false});
    }
}

Task<PaidOutcome> CrewFormPicker::IChangeForm(int index) {
    // Turns the list's index back into the ship's count from 1, the reverse of `CurFormIndex`.
    const bool changed = co_await MainClient::Ins->ChangeCrewForm4Ship(shipId, index + 1);
    co_return PaidOutcome{.Success = changed};
}
