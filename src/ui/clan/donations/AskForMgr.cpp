/*
 * Builds the list of ships a member may ask parts for. OnCreate filters and sorts them once, and
 * OnEnable then starts the task that shows the list. Rows look up Ships by index, so it must be
 * complete and in order before the list is shown.
 */
#include "ui/clan/donations/AskForMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "rules/Donations.h"

#include <algorithm>

REGISTER(AskForMgr);

namespace {

int QualityOf(const MyShip& ship) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    return row ? row->quality() : 0;
}

} // namespace

bool AskForMgr::MayAskFor(int quality, int arena) {
    // A quality that the table does not size is not held back by the arena.
    const auto* sizes = Rules::Donations::RequestSizes(*CfgMgr::Settings<Config::donate>(), quality);
    return sizes == nullptr || Rules::Donations::AtArena(sizes, arena) >= 1;
}

void AskForMgr::OnCreate() {
    Ins = this;
    CanClose = true;
    PlayAnimation = true;
    for (const auto& [id, ship] : GameData::AllShips) {
        if (ship->Builded && MayAskFor(QualityOf(*ship), GameData::MyArenaLv())) {
            Ships.push_back(ship);
        }
    }
    // Pairs compare by GetShipPR first and by quality on a tie, so (500, 2) comes before (500, 1).
    // Full ties keep the order of AllShips.
    std::ranges::stable_sort(Ships, [](const Shared<MyShip>& one, const Shared<MyShip>& other) {
        const auto first = std::pair(GameData::GetShipPR(*one, false), QualityOf(*one));
        const auto second = std::pair(GameData::GetShipPR(*other, false), QualityOf(*other));
        return first > second;
    });
    EmptyTips->SetActive(Ships.empty());
}

void AskForMgr::OnEnable() {
    Start(InitList());
}

Task<> AskForMgr::InitList() {
    // The rows are made only once the dialog's animation is over.
    co_await Until([this] { return !Animationing; });
    ListView->Show(static_cast<int>(Ships.size()));
}
