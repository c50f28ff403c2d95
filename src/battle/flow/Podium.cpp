/*
 * Sets up the winners' ships after a battle and shows them on a slowly turning stage. Fill picks
 * the players by mode and Put moors a ship for each; Show then makes the node visible and starts
 * the camera clip.
 */
#include "battle/flow/Podium.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/physics/SlidingHull.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(Podium);

namespace {

constexpr int BestPlace = 1;

/// The bows lie this far ahead of their places.
constexpr float BowAhead = 5;

/// Degrees a second.
constexpr float TurnRate = -1;

} // namespace

const Msg::BattleRecord* Podium::FirstPlace(const Msg::GameOver& result) {
    // In this mode a record's score is the final rank.
    const auto first = std::ranges::find(result.records(), 1.0f, &Msg::BattleRecord::score);
    // The pointer leads into `result`, so it must not outlive that message.
    return first != result.records().end() ? &*first : nullptr;
}

void Podium::Fill(const Msg::GameOver& result) {
    const BattleInfo& battle = *BattleInfo::Ins;
    if (GameData::Mode == ModeNumber::FreeForAll) {
        const Msg::BattleRecord* first = FirstPlace(result);
        if (first != nullptr && battle.PlayerMap.contains(first->playerid())) {
            Put(battle.PlayerMap.at(first->playerid()), BestPlace);
        }
        return;
    }
    // Place 1 is kept for the best player wherever he stands in the list: if the second of three
    // winners is the best, they get places 2, 1 and 3.
    int nextPlace = BestPlace + 1;
    for (const Shared<PVPPlayer>& player : battle.Players) {
        if (player->TeamID == result.winteam()) {
            Put(player, player->Id == result.mvpid() ? BestPlace : nextPlace++);
        }
    }
}

void Podium::Show() {
    // The podium stands in the middle of the map, where the pickups that nobody took still float.
    if (PVPMgr::Ins) {
        for (const auto& [id, item] : PVPMgr::Ins->Items) {
            if (item) {
                item->SetActive(false);
            }
        }
    }
    GetNode()->SetActive(true);
    Flight->Play("MVPAnim");
}

void Podium::OnStep() {
    GetNode()->Turn(Axis::Up, TurnRate * Time::Delta());
}

void Podium::Put(const Shared<PVPPlayer>& player, int place) {
    // Looked up before the ship is spawned, so winners beyond the last place get none.
    const Ref<Node> berth = GetNode()->Find(fmt::format("Pos/{}", place));
    if (!berth) {
        return;
    }
    const Ref<ShipControl> ship = ShipControl::Spawn(player);
    ship->Get<SlidingHull>()->SetEnabled(false);
    ship->GetNode()->SetParent(berth);
    // Set after the parent, since it is relative to the berth. A ship 12 long is put at -1, which
    // brings its bow to 5.
    ship->GetNode()->SetLocalPosition({0, 0, BowAhead - ship->Size.z / 2});
}
