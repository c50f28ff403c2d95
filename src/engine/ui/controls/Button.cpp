/*
 * Answers a tap by running the template's action and then raising the signal, if the control is
 * interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Register.h"

REGISTER(Button);

void Button::SetOnlyAction(Callback<> action) {
    Click = {};
    Clicked.Clear();
    Clicked.Join(std::move(action));
}

void Button::OnTap(const Pointer&) {
    if (Interactable()) {
        Click();
        Clicked.Raise();
    }
}
