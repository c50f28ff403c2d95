/*
 * Copies the colour and the fill of the bar in `StrongholdUI` onto a pointer to the stronghold, so
 * both show the same state.
 */
#include "ui/battle/modes/FootholdCueUI.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/battle/modes/StrongholdUI.h"

REGISTER(FootholdCueUI);

namespace {

constexpr float Lift = 125;

} // namespace

void FootholdCueUI::OnStart() {
    // Looked up once. If there is none at this point, `OnAfterFrame` leaves the pointer untouched.
    SyncStronghold = GetNode()->Root()->GetBelow<StrongholdUI>();
}

void FootholdCueUI::OnAfterFrame() {
    if (!SyncStronghold) {
        return;
    }
    const Image& bar = *SyncStronghold->FlagProcess;
    FlagProcess->SetColor(bar.GetColor());
    FlagProcess->SetFill(bar.Fill());
    FlagOk->SetActive(StrongholdUI::CaptureShare() >= 1);
    ArrImage->SetColor(bar.GetColor());
    PointAt(BattleInfo::Ins->StrongholdPos, Lift);
}
