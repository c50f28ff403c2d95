/*
 * Registers Boss, whose fields ShipBoss fills in and keeps current.
 */
#include "battle/pve/boss/Boss.h"

#include "engine/scene/Register.h"

REGISTER(Boss);
