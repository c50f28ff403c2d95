#pragma once

#include "battle/flow/PVPMgr.h"

/// Every ship for itself. `Team1KillCout` then holds the kills of the own ship, and `Team2KillCout` its rank.
class PVPMgrAlone : public PVPMgr {
public:
    void OnStart() override;

private:
    REFLECT(PVPMgrAlone, PVPMgr);

    void OnMsgAloneSync(const Msg::AloneSync& message);
};
