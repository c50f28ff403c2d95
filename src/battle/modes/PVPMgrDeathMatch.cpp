#include "battle/modes/PVPMgrDeathMatch.h"

#include "engine/scene/Register.h"

REGISTER(PVPMgrDeathMatch);
