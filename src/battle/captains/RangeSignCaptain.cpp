/*
 * Creates a ring once at the start, scaled to the skill's radius and hung on the ship, and
 * switches it through the button callbacks.
 */
#include "battle/captains/RangeSignCaptain.h"

#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(RangeSignCaptain);

void RangeSignCaptain::OnStart() {
    if (!sc) {
        return;
    }
    ButtonDown = {this, &RangeSignCaptain::OnButtonDown};
    ButtonUp = {this, &RangeSignCaptain::OnButtonUp};
    sign = MakeSign();
    sign->SetActive(false);
    sign->SetParent(sc->GetNode());
    sign->SetLocalScale({Radius(), 1, Radius()});
}

void RangeSignCaptain::OnDestroy() {
    if (sign) {
        sign->Destroy();
    }
}

void RangeSignCaptain::OnButtonDown() {
    sign->SetActive(sc->IsOwn());
}

void RangeSignCaptain::OnButtonUp() {
    sign->SetActive(false);
}

void RangeSignCaptain::OnUpdate() {
    // The sign is made only when sc is set, so testing it also guards the use of sc.
    if (sign && (sc->Die || Battle::IsOver())) {
        sign->SetActive(false);
    }
}
