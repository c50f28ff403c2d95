/*
 * Looks its control up anew after each frame and centres itself on it, converted to its own
 * parent's coordinates.
 */
#include "ui/guide/hints/ControlHint.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "ui/battle/BattleUI.h"

REGISTER(ControlHint);

void ControlHint::OnAfterFrame() {
    Rect& self = *Get<Rect>();
    const Rect& control = *BattleUI::Ins->ControlUI->Find<Rect>(ControlPath);
    self.SetLocalPosition(control.BoundsIn(*self.ParentRect()).Center());
}
