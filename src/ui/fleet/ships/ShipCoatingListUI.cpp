/*
 * Keeps which coating is selected for a ship and tells ShipsDetailSceneMgr of each change. Init
 * selects the coating on the ship, OnEnable shows the cells, and the cells report clicks to
 * OnClickItem.
 */
#include "ui/fleet/ships/ShipCoatingListUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"

REGISTER(ShipCoatingListUI);

void ShipCoatingListUI::OnCreate() {
    Ins = this;
}

void ShipCoatingListUI::Init(int shipId) {
    ShipId = shipId;
    const auto ship = GameData::AllShips.ValueOr(shipId);
    // A coating without a row opens the list on the first.
    const bool known = ship && CfgMgr::GetRecordById<Config::coating>(ship->CoatingId);
    // Coating 3 gives index 2.
    CurSelectedIndex = known ? ship->CoatingId - 1 : 0;
    if (ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->ChangeSelectCoating(CurSelectedIndex + 1);
    }
    // A list already on screen gets no new OnEnable, so it is called by hand; a hidden one fills
    // itself when it appears.
    if (GetNode()->ActiveInScene()) {
        OnEnable();
    }
}

void ShipCoatingListUI::OnEnable() {
    // Until Init has named a ship there is nothing to show.
    if (ShipId != 0) {
        ListView->Show(CfgMgr::GetTable<Config::coating>()->records_size() + 1);
    }
}

void ShipCoatingListUI::RefreshList() {
    ListView->RefreshCells();
}

void ShipCoatingListUI::OnClickItem(int index) {
    // A click on the selected cell or on the empty one changes nothing.
    if (index == CurSelectedIndex || !CfgMgr::GetRecordById<Config::coating>(index + 1)) {
        return;
    }
    CurSelectedIndex = index;
    RefreshList();
    if (ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->ChangeSelectCoating(index + 1);
    }
}
