#include "assets/SoundMgr.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/account/AttributionMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/physics/SlidingHull.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"

namespace {

constexpr int BestPlace = 1;

/// The bows of the podium's ships lie this far ahead of their places.
constexpr float BowAhead = 5;

void ReportEnd() {
    AttributionMgr::SendEvent(GameData::IsGuildBattle ? AttributionMgr::TeamBattleEnd
                                                      : AttributionMgr::PersonalBattleEnd);
    if (GameData::IsTraning) {
        AttributionMgr::SendEvent(AttributionMgr::NewPLayerBattle, GameData::MyPlayerInfo->tranningProgress);
    }
}

} // namespace

void PVPMgr::OnMsgGameOver(const Msg::GameOver& result) {
    if (Battle::IsOver() || !Battle::IsNormal()) {
        return;
    }
    ReportEnd();
    if (result.winteam() != 0) {
        DoGameOver(result);
    } else {
        ShowBadBattle();
    }
}

void PVPMgr::DoGameOver(const Msg::GameOver& result) {
    iToMenu.Stop();
    BattleInfo::Ins->GameOver = true;
    Audio::Stop(SoundMgr::AreaEnd);
    DestoryShips();
    BattleDisplay::Current().ShowGameOver(result);
    if (GameOverShips) {
        FillPodium(result);
    }
    if (MainClient::Ins) {
        MainClient::Ins->SendCheckGameOverN();
    }
}

void PVPMgr::ToMenu() {
    Scenes::Load("to_menu");
}

void PVPMgr::ShowBadBattle() {
    BattleDisplay::Current().ShowFinalPrompt("[[bad_battle_tips]]", {this, &PVPMgr::ToMenu});
}

void PVPMgr::FillPodium(const Msg::GameOver& result) {
    const BattleInfo& battle = *BattleInfo::Ins;
    if (GameData::Mode == ModeNumber::FreeForAll) {
        // In this mode a record's score is the final rank.
        const auto first = std::ranges::find(result.records(), 1.0f, &Msg::BattleRecord::score);
        if (first != result.records().end() && battle.PlayerMap.contains(first->playerid())) {
            PutOnPodium(battle.PlayerMap.at(first->playerid()), BestPlace);
        }
        return;
    }
    int nextPlace = BestPlace + 1;
    for (const Shared<PVPPlayer>& player : battle.Players) {
        if (player->TeamID == result.winteam()) {
            PutOnPodium(player, player->Id == result.mvpid() ? BestPlace : nextPlace++);
        }
    }
}

void PVPMgr::PutOnPodium(const Shared<PVPPlayer>& player, int place) {
    const Ref<Node> berth = GameOverShips->Find(fmt::format("Pos/{}", place));
    if (!berth) {
        return;
    }
    const Ref<ShipControl> ship = ShipControl::Spawn(player);
    ship->Get<SlidingHull>()->SetEnabled(false);
    ship->GetNode()->SetParent(berth);
    ship->GetNode()->SetLocalPosition({0, 0, BowAhead - ship->Size.z / 2});
}
