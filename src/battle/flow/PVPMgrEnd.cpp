#include "assets/SoundMgr.h"
#include "battle/flow/PVPMgr.h"
#include "battle/flow/Podium.h"
#include "data/GameData.h"
#include "data/account/AttributionMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"

namespace {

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
    // The result comes on the main link, and may be read before the last hits of the battle link in the same frame:
    // the sinking that decided the battle would then be dropped, and the widget would end a kill short.
    if (PVPClient::Ins) {
        PVPClient::Ins->HandleArrived();
    }
    if (Battle::IsOver()) {
        return;
    }
    ReportEnd();
    if (result.winteam() != 0) {
        DoGameOver(result);
    } else {
        // The server will close the battle link, and the player must not be led from this prompt to a result.
        iToMenu.Stop();
        isShowingTips = true;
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
        GameOverShips->Fill(result);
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
