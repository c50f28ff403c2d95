#pragma once

#include "battle/flow/PVPMgr.h"

/// Every ship for itself. `Team1KillCout` then holds the kills of the own ship, and `Team2KillCout` its rank.
class PVPMgrAlone : public PVPMgr {
public:
    void OnStart() override;

protected:
    void OnRelinked() override;

private:
    REFLECT(PVPMgrAlone, PVPMgr);

    void OnMsgAloneSync(const Msg::AloneSync& message);

    /// From the scoreboard; kept as they are while it does not list the own ship.
    static void TakeOwnStanding();
};
