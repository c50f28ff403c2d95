#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/fleet/crew/CrewFormHost.h"
#include "ui/widgets/PaidAction.h"

class AlphaGroup;
class LanguageLabel;
class RecycledList;
class Sprite;
struct PaidOutcome;

/// A button with the name of a ship's crew form, which folds out the list of the player's other forms.
class CrewFormPicker : public Component, public CrewFormHost {
public:
    /// Hides it from a player who has no crew yet.
    void InitFormBtnsName();
    void SetShip(int id);

    /// Opens or closes the list.
    void ShowForms();
    void ForceHideForms();
    void FormBtnOnclick(int index) override;
    int CurFormIndex() const override;
    Shared<Sprite> FormRowSprite(bool current) const override { return current ? FormBtnSpr2 : FormBtnSpr1; }

    /// The background of a row, and of the current form's.
    Shared<Sprite> FormBtnSpr1;
    Shared<Sprite> FormBtnSpr2;

private:
    REFLECT(CrewFormPicker, Component, Fields(FormsPanel, BtnsList, FormName, FormBtnSpr1, FormBtnSpr2),
            Actions(ShowForms));

    void SetForm(int index);
    void OnFaded();
    Task<PaidOutcome> IChangeForm(int index);

    Ref<AlphaGroup> FormsPanel;
    Ref<RecycledList> BtnsList;
    Ref<LanguageLabel> FormName;

    int shipId = 0;
    bool IsShowForms = false;
    bool IsShowFormsAnimaintion = false;
};
