#pragma once

#include "battle/flow/PVPMgr.h"

/// Two teams race for kills against the clock.
class PVPMgrKill : public PVPMgr {
public:
    void OnStart() override;

private:
    REFLECT(PVPMgrKill, PVPMgr);

    void OnMsgKillSync(const Msg::KillSync& message);
};
