#pragma once

#include "battle/flow/PVPMgr.h"

/// The first team to a number of kills wins. The mode has no message of its own: its widget shows the sinkings that
/// this client counts, from the server's totals on.
class PVPMgrDeathMatch : public PVPMgr {
public:
    void OnCreate() override;

protected:
    void OnRelinked() override;

private:
    REFLECT(PVPMgrDeathMatch, PVPMgr);

    static void TakeServerKills();
};
