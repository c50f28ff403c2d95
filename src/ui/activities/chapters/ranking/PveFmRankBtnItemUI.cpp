/*
 * Draws one ship's button and passes a tap on to PveFMRankMgr. The index counts from 0 and ship
 * ids from 1, hence the added 1 in both directions.
 */
#include "ui/activities/chapters/ranking/PveFmRankBtnItemUI.h"

#include "battle/assets/ShipResources.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/activities/chapters/ranking/PveFMRankMgr.h"

#include <fmt/format.h>

REGISTER(PveFmRankBtnItemUI);

void PveFmRankBtnItemUI::ScrollCellIndex(int idx) {
    Index = idx;
    GetNode()->SetName(fmt::format("Ship{}", idx + 1));
    ShipIcon->SetSprite(ShipResources::GetShipSprById(idx + 1));
    const bool isSelected = idx == PveFMRankMgr::Ins->CurIndex;
    SelectIcon->SetActive(isSelected);
    // The chosen ship cannot be tapped, which spares a second request for the ranking already
    // chosen.
    Get<Button>()->SetInteractable(!isSelected);
}

void PveFmRankBtnItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    PveFMRankMgr::Ins->ChangeShip(Index + 1);
}
