#pragma once

#include "battle/flow/PVPMgr.h"

/// Two teams fight for a zone, and score while they hold it.
class PVPMgrStronghold : public PVPMgr {
public:
    void OnStart() override;

private:
    REFLECT(PVPMgrStronghold, PVPMgr);

    void OnOccupyProcess(const Msg::OccupyProcess& message);
};
