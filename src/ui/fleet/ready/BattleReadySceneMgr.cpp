/*
 * Runs the battle-ready screen from opening to closing. OnCreate publishes the screen and joins
 * the signals that can close it from outside; a From method then records the entrance and may
 * start a countdown. That entrance is the state the rest depends on: it picks the fight route, and
 * ReturnToOpener uses it to find the way back. The back button, the countdown and the outside
 * signals all end by destroying the node and asking the menu for another page.
 */
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "rules/ClanRoom.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/crew/CrewFormPicker.h"
#include "ui/fleet/ready/BattleReadyCaptainUI.h"
#include "ui/fleet/ready/BattleShipItemUI.h"
#include "ui/fleet/ready/ChangeCaptainSceneMgr.h"
#include "ui/fleet/ready/ShipRatingsUI.h"
#include "ui/menu/hooks/ClanScreens.h"
#include "ui/menu/root/MenuMgr.h"

#include <optional>

REGISTER(BattleReadySceneMgr);

namespace {

bool IsRunningClanMatch(const MyActiveMatchInfo& match) {
    const auto kind = static_cast<ActiveMatchKind>(match.type);
    const bool isForClans = kind == ActiveMatchKind::Clan || kind == ActiveMatchKind::LimitedClan;
    return isForClans && match.curEndTime > DateTime::Now();
}

/// `room` is null while the player has yet to create it.
std::optional<DateTime> ClanDeadline(const Shared<MyClanMatchRoom>& room, bool isSelfCreate) {
    // The rooms follow the clan-battle match, whatever other event is listed first.
    const auto match = MenuHooks::Clan.ClanBattleMatch();
    // Before a room exists, and for the player creating one, the screen lasts as long as the
    // clan-battle match.
    if (match && (!room || isSelfCreate)) {
        return match->curEndTime;
    }
    if (!room) {
        return std::nullopt;
    }
    const int life = CfgMgr::Settings<Config::clan>()->battle_room_dur();
    const bool isPeriodRunning = match && IsRunningClanMatch(*match);
    // A match that has ended or is not for clans is left out, so the end then rests on the room's
    // creation time and lifetime.
    return ClanRoom::EndOf(room->createTime, life, isPeriodRunning ? std::optional(match->curEndTime) : std::nullopt);
}

} // namespace

void BattleReadySceneMgr::OnCreate() {
    Ins = this;
    Presence::BattleReady.Enter(this);
    Presence::BattleReady.DestroyById.Join(this, &BattleReadySceneMgr::DestroyById);
    Presence::BattleReady.ForceBackMain.Join(this, &BattleReadySceneMgr::ForceBackMain);
    Presence::BattleReady.AutoBackGuild.Join(this, &BattleReadySceneMgr::AutoBackGuild);
    MenuMgr::Ins->SetCapainCanTouch(true);
}

void BattleReadySceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &BattleReadySceneMgr::BackMain});
    if (FleetGuide::IsAt(FleetGuide::ChooseFightMode)) {
        BalloonRoom->SetActive(true);
        Start(ICheckGuide());
    }
}

Task<> BattleReadySceneMgr::ICheckGuide() {
    co_await NextFrame();
    FleetGuide::NextStep(FightBtn->GetNode(), 1);
}

void BattleReadySceneMgr::OnStart() {
    // The menu has made its From call by now, so the entrance and the event match are settled
    // before the list is filled.
    Forms->InitFormBtnsName();
    newTag->SetActive(GameData::MyPlayerInfo->isNewBattle);
    InitList();
}

void BattleReadySceneMgr::FromActiveMatch(int index) {
    entrance = Entrance::FromEventMatch;
    ActiveMatchInfo = GameData::ActiveMatchList.at(index);
    // The end is copied once and stays fixed. The boss countdown differs: it reads the player's
    // data again on each pass, so a new value moves it.
    CountDownTo([end = ActiveMatchInfo->curEndTime] { return end; });
}

void BattleReadySceneMgr::FromGuildBoss() {
    entrance = Entrance::FromBoss;
    CountDownTo([] { return GameData::MyPlayerInfo->clanBossRemainingTime; });
}

void BattleReadySceneMgr::FromGuild(bool isSelfCreate) {
    entrance = isSelfCreate ? Entrance::FromOwnClanRoom : Entrance::FromJoinedClanRoom;
    ShowReadyButton();
    BackBtn->SetActive(isSelfCreate);
    GlobalToggle->GetNode()->SetActive(isSelfCreate);
    RoomId = GameData::ClanMatchRoomId;
    // An id that is not among the rooms means that the room is gone, so the screen closes at once.
    // Id 0 means no room yet, and goes on with a null room.
    if (RoomId != 0 && !GameData::ClanMatchRooms.contains(RoomId)) {
        AutoBackGuild();
        return;
    }
    if (const auto end = ClanDeadline(RoomId != 0 ? GameData::ClanMatchRooms.at(RoomId) : nullptr, isSelfCreate)) {
        CountDownTo([end] { return *end; });
    }
}

void BattleReadySceneMgr::FromTeamIn() {
    entrance = Entrance::FromTeam;
    ShowReadyButton();
}

void BattleReadySceneMgr::FromTrainingIn() {
    entrance = Entrance::FromTraining;
}

void BattleReadySceneMgr::FromPveIn() {
    entrance = Entrance::FromPve;
}

void BattleReadySceneMgr::ShowReadyButton() {
    FightBtn->SetSprite(Btn2Spr);
    FightText->UpdateValue("[[ready]]");
}

void BattleReadySceneMgr::CountDownTo(std::function<DateTime()> deadline) {
    RemainingTime->GetNode()->Parent()->SetActive(true);
    Start(ICountDown(std::move(deadline)));
}

// It never leaves in its first frame, in which the menu is still turning to this screen.
Task<> BattleReadySceneMgr::ICountDown(std::function<DateTime()> deadline) {
    // A deadline that has already passed still shows its text for one frame before the screen
    // returns to its opener.
    do {
        RemainingTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(deadline())));
        co_await NextFrame();
    } while (GameData::GetNowTimeSpanSec(deadline()) > 0);
    ReturnToOpener();
}

void BattleReadySceneMgr::BackMain() {
    if (IsUIAnimationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOff);
    // Back takes two presses while the captains' panel is open: the first closes the panel, the
    // second leaves the screen.
    if (IsChoosingChaptain) {
        BackFromChangeCaptain(false);
        return;
    }
    RestoreStage();
    ReturnToOpener();
}

void BattleReadySceneMgr::ForceBackMain() {
    RestoreStage();
    // Event matches and the boss would otherwise lead back to their own pages, so their entrance
    // is rewritten to reach the main menu. Team, PvE and clan rooms still return to their openers.
    if (entrance == Entrance::FromEventMatch || entrance == Entrance::FromBoss) {
        entrance = Entrance::FromMenu;
    }
    ReturnToOpener();
}

void BattleReadySceneMgr::DestroyById(int64_t roomId) {
    // The signal carries the id of the closed room, and one for another room leaves this screen
    // alone.
    if (roomId == RoomId) {
        AutoBackGuild();
    }
}

void BattleReadySceneMgr::AutoBackGuild() {
    GetNode()->Destroy();
    MenuMgr::Ins->BackGuild();
}

void BattleReadySceneMgr::BackBossBattle() {
    GetNode()->Destroy();
    MenuMgr::Ins->BackBossBattle();
}

// Puts the player's current ship and captain back in the menu, whatever was shown there during the
// choice. It runs before the menu turns to another page.
void BattleReadySceneMgr::RestoreStage() const {
    MenuMgr::Ins->SetShip(GameData::MyPlayerInfo->nowShip);
    MenuMgr::Ins->SetCaptain(GameData::MyPlayerInfo->nowCaptain);
}

void BattleReadySceneMgr::ReturnToOpener() {
    GetNode()->Destroy();
    MenuMgr& menu = *MenuMgr::Ins;
    switch (entrance) {
    case Entrance::FromMenu:
    // Training has no page of its own to return to, so it shares the way to the main menu.
    case Entrance::FromTraining:
        menu.ChangeToMain(false);
        break;
    case Entrance::FromEventMatch:
        menu.BackActiveMatch();
        break;
    case Entrance::FromBoss:
        menu.BackBossBattle();
        break;
    case Entrance::FromTeam:
        menu.BackTeam();
        break;
    case Entrance::FromPve:
        menu.BackPve();
        break;
    case Entrance::FromOwnClanRoom:
    case Entrance::FromJoinedClanRoom:
        menu.BackGuild();
        break;
    }
}
