/*
 * Registers the viewer's bars, whose behaviour is in the header's overrides.
 */
#include "ui/battle/ar/ArBars.h"

#include "engine/scene/Register.h"

REGISTER(HPSlider4Ar);
REGISTER(ShipUIControl4Ar);
REGISTER(MyHPUI4Ar);
