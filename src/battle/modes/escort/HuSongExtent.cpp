/*
 * Keeps the zone's marker under the escorted ship and recolours it when `HuSongIn` changes.
 */
#include "battle/modes/escort/HuSongExtent.h"

#include "battle/flow/Battle.h"
#include "battle/modes/escort/Escort.h"
#include "battle/modes/escort/HuSongShipControl.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(HuSongExtent);

namespace {

constexpr float MarkerHeight = 0.1f;

} // namespace

void HuSongExtent::UpdateState() {
    // A contested zone shows the colour of an empty one, as the ship rests.
    if (nowState == InZone::BothTeams) {
        TintFor(InZone::Nobody);
    } else if (nowState == InZone::Nobody && BattleInfo::Ins->HuSongProcess > 0) {
        // With nobody near, a ship that has made progress drifts back, which favours the raiders.
        TintFor(Escort::Raiders);
    } else {
        TintFor(nowState);
    }
}

void HuSongExtent::OnCreate() {
    Ins = this;
}

void HuSongExtent::OnStart() {
    AddAuraWave(R);
    UpdateState();
}

void HuSongExtent::OnFrame() {
    if (nowState != BattleInfo::Ins->HuSongIn) {
        nowState = BattleInfo::Ins->HuSongIn;
        UpdateState();
    }
    GetNode()->SetPosition(Flat(ship->GetNode()->Position()) + Axis::Up * MarkerHeight);
}
