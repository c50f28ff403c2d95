/*
 * Holds an on or off state and shows it by which marks are active. Under a ToggleGroup, turning
 * one on first turns off the one before: with reports through SetIsOn, silently through Show.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/ToggleGroup.h"

REGISTER(Toggle);

void Toggle::SetIsOn(bool value) {
    if (isOn == value) {
        return;
    }
    const Ref<ToggleGroup> group = value ? ToggleGroup::Of(*this) : nullptr;
    if (const Ref<Toggle> before = group ? group->SelectedToggle() : nullptr) {
        // Goes off and reports before this one goes on, so two are not on at once and the group's
        // report comes last.
        before->SetIsOn(false);
    }
    Show(value);
    Change({value});
    Changed.Raise(value);
    if (group) {
        group->ReportChoice();
    }
}

void Toggle::Show(bool value) {
    const Ref<ToggleGroup> group = value ? ToggleGroup::Of(*this) : nullptr;
    if (const Ref<Toggle> before = group ? group->SelectedToggle() : nullptr; before && before != this) {
        before->Show(false);
    }
    isOn = value;
    ShowState();
}

void Toggle::OnTap(const Pointer&) {
    if (Interactable()) {
        // In a group a tap asks for on in any case, so tapping the chosen one does nothing.
        SetIsOn(!isOn || ToggleGroup::Of(*this));
    }
}

void Toggle::OnCreate() {
    ShowState();
}

void Toggle::ShowState() const {
    for (const Ref<Node>& mark : WhenOn) {
        mark->SetActive(isOn);
    }
    for (const Ref<Node>& mark : WhenOff) {
        mark->SetActive(!isOn);
    }
}
