/*
 * Makes itself the group whose opacity PaintTree applies.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/scene/Register.h"

REGISTER(AlphaGroup);

void AlphaGroup::TakeRole(RectFamily& family) {
    family.Group = this;
}
