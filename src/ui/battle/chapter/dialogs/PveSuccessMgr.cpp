/*
 * Reports from OnDestroy that the dialog is gone, whichever way it was closed.
 */
#include "ui/battle/chapter/dialogs/PveSuccessMgr.h"

#include "battle/pve/chapter/PVPMgrPve.h"
#include "engine/scene/Register.h"

REGISTER(PveSuccessMgr);

void PveSuccessMgr::OnDestroy() {
    if (PVPMgrPve::Ins) {
        PVPMgrPve::Ins->EndOverDialog();
    }
}
