/*
 * Counts the tokens up from zero, and on closing has the dismissal panel refresh its own figure if
 * that panel still exists.
 */
#include "ui/fleet/crew/GetCrewTokenMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/fleet/crew/CrewDismissPanelUI.h"
#include "ui/widgets/CountUp.h"

REGISTER(GetCrewTokenMgr);

void GetCrewTokenMgr::Init(int num) {
    NumText->Get<CountUp>()->Set(0);
    NumText->Get<CountUp>()->CountTo(num);
}

void GetCrewTokenMgr::Close() {
    if (CrewDismissPanelUI::Ins) {
        CrewDismissPanelUI::Ins->RefreshToken();
    }
    CloseAnim();
}
