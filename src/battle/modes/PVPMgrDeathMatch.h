#pragma once

#include "battle/flow/PVPMgr.h"

/// The first team to a number of kills wins. The mode has no message of its own.
class PVPMgrDeathMatch : public PVPMgr {
    REFLECT(PVPMgrDeathMatch, PVPMgr);
};
