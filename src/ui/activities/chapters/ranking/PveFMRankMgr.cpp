/*
 * Shows the final mode's ranking for one ship, beside the ship buttons and the table of rewards.
 * Init fills all three lists from the first answer; choosing another ship asks the server again
 * and replaces only the players and the player's own entry. Rows and buttons read Players and
 * CurIndex through Ins, so both must be set before their lists are drawn.
 */
#include "ui/activities/chapters/ranking/PveFMRankMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/activities/chapters/ranking/PveFmRankItemUI.h"
#include "ui/common/LoadingGuard.h"

#include <algorithm>

REGISTER(PveFMRankMgr);

namespace {

constexpr int RowsAboveOwn = 2;

} // namespace

void PveFMRankMgr::OnCreate() {
    Ins = this;
}

void PveFMRankMgr::Init(const Msg::GetPveFMRankA& a) {
    const int ships = static_cast<int>(GameData::AllShips.size());
    // Brings the ship into the list's range: of 8 ships, id 3 gives 2, 0 gives 0 and 9 gives 7.
    // Taking the maximum last gives 0 even without ships.
    CurIndex = std::max(std::min(a.shipid(), ships), 1) - 1;
    ListView3->Show(ships, CurIndex);
    ListView2->Show(CfgMgr::GetTable<Config::pve_f_mode_rank>()->records_size());
    ShowRanking(a);
}

void PveFMRankMgr::ShowRanking(const Msg::GetPveFMRankA& ranking) {
    Players.assign(ranking.players().begin(), ranking.players().end());
    std::ranges::sort(Players, {}, &Msg::Player4PveRank::rank);
    ListView->Show(static_cast<int>(Players.size()));
    InitSelfInfo(ranking.selfinfo());
}

void PveFMRankMgr::InitSelfInfo(const Msg::Player4PveRank& player) {
    SelfRank = player.rank();
    SelfItem->ShowOwnEntry(player);
    // A rank beyond the players sent has no row to scroll to.
    SelfItem->Get<Button>()->SetInteractable(SelfRank <= std::ssize(Players));
}

void PveFMRankMgr::SelfItemOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    // Leaves two rows above the player's own: rank 10 starts the list at index 7. Ranks 1 to 3
    // start it at 0.
    ListView->RefillCells(std::max(SelfRank, 1 + RowsAboveOwn) - 1 - RowsAboveOwn);
}

// The tapped ship lights up at once, while its ranking loads.
void PveFMRankMgr::ChangeShip(int shipId) {
    CurIndex = shipId - 1;
    ListView3->RefreshCells();
    Start(IChangeShip(shipId));
}

Task<> PveFMRankMgr::IChangeShip(int shipId) {
    const LoadingGuard loading;
    const Msg::GetPveFMRankA ranking = co_await MainClient::Ins->GetPveFMRank(shipId);
    ShowRanking(ranking);
}
