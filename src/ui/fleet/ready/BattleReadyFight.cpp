/*
 * Starts whatever the battle-ready screen was opened for. Fight ignores the press while a panel
 * clip runs or CanFight refuses, then lets the entrance pick the route. A route ends in the
 * waiting dialog, in the loading scene, or back on the page that opened the screen. Where
 * ChangeMyShip is used, it is awaited first, so that the following step finds the chosen ship set.
 */
#include "assets/SoundMgr.h"
#include "data/Presence.h"
#include "data/battle/NextBattle.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "ui/menu/hooks/ClanScreens.h"
#include "ui/menu/match/WaitBattleBeginMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"

namespace {

/// The server draws the mode, whichever is asked for.
constexpr int AnyMode = 1;
constexpr int GlobalClanRoom = 1;
constexpr int LocalClanRoom = 2;

// Both modes are set before the dialog opens. The dialog is handed back so that StartActiveMatch
// can give it the fleet; a normal match leaves it as it is.
Ref<WaitBattleBeginMgr> WaitForMatch() {
    GameData::Mode = AnyMode;
    NextBattle::SetBattleMode(GameConfig::BM_Normal);
    return MenuMgr::Ins->ShowDialog("WaitBeginBattle")->Get<WaitBattleBeginMgr>();
}

void Refuse(std::string_view reason) {
    Audio::Play(SoundMgr::ErrorSound);
    MenuMgr::Ins->ShowPromptDialog(reason, 1);
}

} // namespace

void BattleReadySceneMgr::Fight() {
    if (IsUIAnimationing || !CanFight()) {
        return;
    }
    switch (entrance) {
    case Entrance::FromMenu:
        Start(IFightNormal());
        break;
    case Entrance::FromEventMatch:
        StartActiveMatch();
        break;
    case Entrance::FromBoss:
        Start(I2Boss());
        break;
    case Entrance::FromTeam:
        Start(IReadyForTeam());
        break;
    case Entrance::FromPve:
        FightPve();
        break;
    case Entrance::FromTraining:
        Start(ITrain());
        break;
    case Entrance::FromOwnClanRoom:
        Start(ICreateClanRoom());
        break;
    case Entrance::FromJoinedClanRoom:
        Start(IReadyForClanRoom());
        break;
    }
}

// The first failed check returns, so a press brings up one prompt at most. A CaptainId of 0 means
// that the ship has no captain.
bool BattleReadySceneMgr::CanFight() const {
    if (GameData::IsMaintaining) {
        Refuse("[[will_maintain]]");
        return false;
    }
    if (ChosenShip()->CaptainId == 0) {
        Refuse("[[no_captain_prompt]]");
        return false;
    }
    return true;
}

Task<> BattleReadySceneMgr::IFightNormal() {
    if (FleetGuide::IsAt(FleetGuide::FightE)) {
        FleetGuide::NextStep(FightBtn->GetNode(), 1);
    }
    MainClient::Ins->PlayerActionToS(GameConfig::PAT_TapBeginBattle);
    const LoadingGuard loading;
    co_await MainClient::Ins->ChangeMyShip(ChosenShip()->CfgId);
    WaitForMatch();
}

void BattleReadySceneMgr::StartActiveMatch() const {
    // The chosen ship opens both lists, and the loop skips it. With 7 chosen from 3, 7 and 9, a
    // whole fleet is sent as 7,3,9 and any other match as 7. Both strings grow in the same pass,
    // so equal places belong together.
    std::string shipIds = std::to_string(ChosenShip()->CfgId);
    std::string captainIds = std::to_string(ChosenShip()->CaptainId);
    for (const auto& ship : offer.Ships) {
        if (offer.IsWholeFleet() && ship != ChosenShip()) {
            shipIds += fmt::format(",{}", ship->CfgId);
            captainIds += fmt::format(",{}", ship->CaptainId);
        }
    }
    WaitForMatch()->InitByActiveMatch(ActiveMatchInfo->type, shipIds, captainIds);
}

Task<> BattleReadySceneMgr::I2Boss() {
    Audio::Play(SoundMgr::ButtonOn);
    const LoadingGuard loading;
    co_await MainClient::Ins->ChangeMyShip(ChosenShip()->CfgId);
    // The battle mode changes once the challenge is accepted. After a refusal it stays as it was,
    // and the boss's state is fetched again.
    if (co_await MainClient::Ins->IChallengeBoss()) {
        NextBattle::SetBattleMode(GameConfig::BM_Boss);
        Scenes::Load("loading");
        co_return;
    }
    co_await IGetBossInfo();
}

Task<> BattleReadySceneMgr::IGetBossInfo() {
    const Msg::GetClanBossInfoA boss = co_await MainClient::Ins->GetClanBossInfo();
    if (boss.rlt() == Msg::GetClanBossInfoA::Success) {
        if (const Ref<Node> bossPage = OpenScreens::Find(Screens::BossBattle)) {
            MenuHooks::Clan.InitBoss(bossPage, boss);
        }
        BackBossBattle();
    } else {
        // ForceBackMain turns the FromBoss entrance into FromMenu, which is why this ends in the
        // main menu and not on the page closed here.
        OpenScreens::Close(Screens::BossBattle);
        ForceBackMain();
    }
}

Task<> BattleReadySceneMgr::IReadyForTeam() {
    Audio::Play(SoundMgr::ButtonOn);
    const LoadingGuard loading;
    co_await MainClient::Ins->ChangeMyShip(ChosenShip()->CfgId);
    ReturnToOpener();
}

void BattleReadySceneMgr::FightPve() const {
    Audio::Play(SoundMgr::ButtonOn);
    NextBattle::SetBattleMode(GameConfig::BM_Pve);
    GameData::UseShipId = ChosenShip()->CfgId;
    Scenes::Load("loading");
}

Task<> BattleReadySceneMgr::ITrain() {
    const LoadingGuard loading;
    // Ship and captain travel with this request instead of ChangeMyShip, as training also offers
    // ships that the player has not built.
    co_await MainClient::Ins->BeginTraining(ChosenShip()->CfgId, ChosenShip()->CaptainId);
    Scenes::Load("loading");
}

Task<> BattleReadySceneMgr::ICreateClanRoom() {
    Audio::Play(SoundMgr::ButtonOn);
    const LoadingGuard loading;
    co_await MainClient::Ins->ChangeMyShip(ChosenShip()->CfgId);
    // If no room is created, the screen stays open with the choice intact.
    if (co_await MainClient::Ins->CreateClanMatchRoom(GlobalToggle->IsOn() ? GlobalClanRoom : LocalClanRoom)) {
        ReturnToOpener();
    }
}

Task<> BattleReadySceneMgr::IReadyForClanRoom() {
    Audio::Play(SoundMgr::ButtonOn);
    // Without a clan battle present and a room selected, nothing is sent and the screen just
    // closes.
    if (Presence::GuildBattle.Exists() && OpenScreens::ClanRoomSelected) {
        const LoadingGuard loading;
        co_await MainClient::Ins->ChangeMyShip(ChosenShip()->CfgId);
        co_await MainClient::Ins->EndChangeBattleShipAndCap(GameData::ClanMatchRoomId);
    }
    ReturnToOpener();
}
