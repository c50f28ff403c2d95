/*
 * Decides at the tap: not grey, it runs the action; grey, it shows the reason, if there is one.
 * `SetGrey` replaces state, reason and parameters together, then repaints.
 */
#include "ui/widgets/GreyButton.h"

#include "engine/scene/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/MenuServices.h"

REGISTER(GreyButton);

void GreyButton::OnStart() {
    if (const Ref<Button> button = Get<Button>()) {
        button->Clicked.Join(this, &GreyButton::OnTap);
    }
    Paint();
}

void GreyButton::SetGrey(bool value, std::string reasonKey, std::vector<std::string> params) {
    grey = value;
    reason = std::move(reasonKey);
    reasonParams = std::move(params);
    Paint();
}

void GreyButton::OnTap() {
    if (!grey) {
        Act();
        return;
    }
    MenuServices* menu = MenuServices::Current();
    if (menu && !reason.empty()) {
        menu->ShowTips(reason, reasonParams);
    }
}

void GreyButton::Paint() const {
    // Reaches the graphics present now; any added later wait for the next paint.
    for (const Ref<Graphic>& graphic : GetNode()->GetAllBelow<Graphic>()) {
        graphic->Grey = grey;
    }
}
