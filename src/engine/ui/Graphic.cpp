/*
 * Enlists graphics in turn; the first measures "auto" sides unless something already does.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(Graphic);

void Graphic::TakeRole(RectFamily& family) {
    family.Graphics.push_back(this);
    if (family.Measured == nullptr) {
        family.Measured = this;
    }
}
