/*
 * Registers the shotgun, whose turning and locking come from Swivel.
 */
#include "battle/weapons/ShotGun.h"

#include "engine/scene/Register.h"

REGISTER(ShotGun);
