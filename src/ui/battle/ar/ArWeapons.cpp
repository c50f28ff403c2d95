/*
 * Registers the viewer's gun controls and disables the cannon button at its start.
 */
#include "ui/battle/ar/ArWeapons.h"

#include "engine/scene/Register.h"
#include "ui/widgets/ButtonTouch.h"

REGISTER(CannonBtn4Ar);
REGISTER(TargetUI4Ar);

void CannonBtn4Ar::OnStart() {
    Get<ButtonTouch>()->SetInteractable(false, "[[not_locked]]");
}
