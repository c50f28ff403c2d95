/*
 * Shows one clan battle room and lets the player join it, change ship in it, start it or leave it.
 * Init sets the creator, the seats and the end time; ChangePlayer and ChangePlayerState then
 * follow changes to the room, and SetBtnEnable decides what the buttons allow. One main button
 * serves several actions, chosen in Join from isSelfCreate and IsInThis. The server requests run
 * as tasks, and OnFrame counts down until Expire removes the item and refreshes the panels and
 * chats that list the room.
 */
#include "ui/clan/rooms/GuildBattleItemUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/ActiveMatchKind.h"
#include "data/records/MyActiveMatchInfo.h"
#include "data/records/MyClanMatchRoom.h"
#include "engine/audio/Audio.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/ClanRoom.h"
#include "ui/clan/chat/GuildChatMgr.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/rooms/GuildBattleMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/RoomSeat.h"

#include <set>

REGISTER(GuildBattleItemUI);

namespace {

enum PlayerState { InRoom = 1, ChangingShip = 2, ChangedShip = 3 };

constexpr int GlobalMode = 1;
constexpr int MostPlayers = 5;
constexpr int LeastPlayers = 2;
/// A ship and a captain share one set of keys in the repeat check.
constexpr int ShipKeyOffset = 100;

// ChangingShip is the one named state that is not ready: a player counts as ready from entering
// the room and again once the change is done.
bool IsReady(int state) {
    return state == InRoom || state == ChangedShip;
}

// The start belongs to the window and the end does not.
bool InClanBattleWindow() {
    const DateTime now = DateTime::Now();
    return GameData::NextClanBattleActiveTime <= now && GameData::ClanBattleActiveOverTime > now;
}

Shared<MyClanMatchRoom> RoomOf(std::int64_t id) {
    return GameData::ClanMatchRooms.ValueOr(id);
}

} // namespace

// The player listed first counts as the room's creator. isSelfCreate has to be settled here,
// because the button logic and Join both depend on it.
void GuildBattleItemUI::Init(const Shared<MyClanMatchRoom>& room) {
    RoomId = room->id;
    isSelfCreate = !room->players.empty() && GameData::IsMe(room->players.front()->id());
    if (isSelfCreate) {
        Btn->Get<Image>()->SetSprite(Btn2Spr);
        BtnText->UpdateValue("[[go]]");
    }
    ModeLabel->UpdateValue(room->mode == GlobalMode ? "[[global_mode]]" : "[[local_mode]]");
    ModeLabel->GetNode()->SetActive(false);
    GetNode()->SetName(fmt::format("Room{}", RoomId));
    ShowPlayers(*room);
    // The room never outlives the clan-battle period that it was opened in.
    std::optional<DateTime> periodEnd;
    if (const Shared<MyActiveMatchInfo> match = GuildBattleMgr::ClanBattleMatch()) {
        // A period that is already over is not passed on, so the end time then rests on the
        // creation time and the configured duration.
        if (match->curEndTime > DateTime::Now()) {
            periodEnd = match->curEndTime;
        }
    }
    DestroyTime = ClanRoom::EndOf(room->createTime, CfgMgr::Settings<Config::clan>()->battle_room_dur(), periodEnd);
    if (IsLimitedPeriod()) {
        CheckRepeated(*room);
    }
}

// Walks the seats, not the players, so that seats without a player are cleared. With 5 seats and 2
// players, the last 3 get null. A player with no recorded state counts as InRoom.
void GuildBattleItemUI::ShowPlayers(const MyClanMatchRoom& room) {
    for (int i = 0; i < std::ssize(Items); ++i) {
        const Msg::Player4ClanMatch* player = i < std::ssize(room.players) ? room.players.at(i).Get() : nullptr;
        const int state = player != nullptr ? room.playerStates.ValueOr(player->id(), InRoom) : InRoom;
        SetPlayer(Items.at(i), player, state);
    }
}

void GuildBattleItemUI::SetPlayer(const Ref<Node>& t, const Msg::Player4ClanMatch* player, int state) {
    RoomSeat::Show(t, player, {CellBg, SelfCellBg, PrBgSprs});
    if (player != nullptr) {
        t->Find("PlayerItem/AlreadyIcon")->SetActive(IsReady(state));
    }
}

// For when the set of players changes: the room may have become full or free, so the button is
// worked out again along with the seats and the repeat check.
void GuildBattleItemUI::ChangePlayer(const Shared<MyClanMatchRoom>& room) {
    if (GuildBattleMgr::Ins) {
        SetBtnEnable(static_cast<bool>(GuildBattleMgr::Ins->CurItem), IsInThis);
    }
    ShowPlayers(*room);
    if (IsLimitedPeriod()) {
        CheckRepeated(*room);
    }
}

// Updates the seat of a single player. The ready icon is set in either case; changePlayer also
// redraws the whole seat, for when more than the state has changed. Nothing happens if the room is
// no longer known.
void GuildBattleItemUI::ChangePlayerState(std::int64_t playerId, bool changePlayer) {
    const Shared<MyClanMatchRoom> room = RoomOf(RoomId);
    if (!room) {
        return;
    }
    for (int i = 0; i < std::ssize(room->players) && i < std::ssize(Items); ++i) {
        const Msg::Player4ClanMatch& player = *room->players.at(i);
        if (player.id() != playerId) {
            continue;
        }
        const int state = room->playerStates.ValueOr(playerId, InRoom);
        Items.at(i)->Find("PlayerItem/AlreadyIcon")->SetActive(IsReady(state));
        if (changePlayer) {
            SetPlayer(Items.at(i), &player, state);
        }
    }
    // The player's own state decides whether the change button works, so it is set again here. A
    // creator's button does not depend on that state.
    if (GameData::IsMe(playerId) && !isSelfCreate && GuildBattleMgr::Ins) {
        SetBtnEnable(static_cast<bool>(GuildBattleMgr::Ins->CurItem), IsInThis);
    }
    if (IsLimitedPeriod()) {
        CheckRepeated(*room);
    }
}

// Looks for a ship or captain that two players share. Ship 3 is stored as 103 and captain 3 as 3,
// so they don't clash, but a second player with ship 3 finds 103 taken. This relies on captain ids
// staying below the ship keys. The first repeat ends the search.
void GuildBattleItemUI::CheckRepeated(const MyClanMatchRoom& room) {
    std::set<int> keys;
    hasRepeated = false;
    for (const Shared<Msg::Player4ClanMatch>& player : room.players) {
        const int ship = player->nowship() + ShipKeyOffset;
        const int captain = player->nowcaptain();
        if (keys.contains(ship) || keys.contains(captain)) {
            hasRepeated = true;
            return;
        }
        keys.insert(ship);
        keys.insert(captain);
    }
}

bool GuildBattleItemUI::IsLimitedPeriod() const {
    const Shared<MyActiveMatchInfo> match = GuildBattleMgr::ClanBattleMatch();
    return match && static_cast<ActiveMatchKind>(match->type) == ActiveMatchKind::LimitedClan;
}

// isIn says whether the player is in some room, isThis whether it is this one. The latter is
// stored, and Join later picks its action by it.
void GuildBattleItemUI::SetBtnEnable(bool isIn, bool isThis) {
    IsInThis = isThis;
    const bool mayLeave = isIn && isThis;
    CloseBtn->SetInteractable(mayLeave);
    const Shared<MyClanMatchRoom> room = RoomOf(RoomId);
    // A room that is no longer known counts as having 5 players, thus full, and the own state
    // falls back to 0, which matches no PlayerState; so nobody can join it.
    const int players = room ? static_cast<int>(room->playerStates.size()) : MostPlayers;
    const int ownState = room ? room->playerStates.ValueOr(GameData::MyPlayerInfo->id, 0) : 0;
    // Three ways to be usable: joining while in no room, with 4 of 5 seats taken for example;
    // starting the own room; or changing ship while the state is InRoom. A player in another room
    // can't join this one, and one whose state is ChangingShip can't ask for a change again.
    const bool usable =
        (!isIn && players < MostPlayers) || (isThis && isSelfCreate) || (isIn && isThis && ownState == InRoom);
    Btn->SetInteractable(usable);
    if (!isSelfCreate) {
        BtnText->UpdateValue(isThis ? "[[change]]" : "[[join]]");
    }
}

// Maintenance stops every use of the button. Players who did not create the room then change ship
// or join; the checks after that concern the creator, who starts the battle.
void GuildBattleItemUI::Join() {
    const Shared<MyClanMatchRoom> room = RoomOf(RoomId);
    if (!room) {
        return;
    }
    if (GameData::IsMaintaining) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[will_maintain]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (!isSelfCreate) {
        Start(IsInThis ? IChange() : IJoin());
        return;
    }
    // Within the battle window a creator who is alone is stopped here, without a request. Outside
    // it the request is sent and the server's answer decides.
    if (InClanBattleWindow() && std::ssize(room->players) < LeastPlayers) {
        MenuMgr::Ins->ShowPromptDialog("[[least_two_player_tips]]", 1);
        return;
    }
    // Repeated ships or captains are a warning, not a bar: the prompt's first button goes on to
    // SureBattle, which starts the match without checking again.
    if (IsLimitedPeriod() && hasRepeated) {
        MenuMgr::Ins->ShowPromptDialog("[[limit_guild_battle_tips]]", 2)
            ->SetBtn1ClickedEvent({this, &GuildBattleItemUI::SureBattle});
        return;
    }
    Start(IStart());
}

void GuildBattleItemUI::SureBattle() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IStart());
}

// On success nothing is changed here; the result just goes to TellJoinRefusal once the loading
// guard has ended.
Task<> GuildBattleItemUI::IJoin() {
    Msg::JoinClanMatchRoomA::Rlt result;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->JoinClanMatchRoom(RoomId);
    }
    GuildBattleMgr::TellJoinRefusal(result);
}

// The request is awaited before the battle preparation opens, so the server hears of the change
// first.
Task<> GuildBattleItemUI::IChange() {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->StartChangeBattleShipAndCap(RoomId);
    }
    MenuMgr::Ins->ChangeToBattleReady(true, false, false);
}

// Without a current clan battle nothing is sent. The kind of match goes along with the request,
// and it is read before the wait, so a change of period meanwhile does not alter what was asked.
Task<> GuildBattleItemUI::IStart() {
    const Shared<MyActiveMatchInfo> match = GuildBattleMgr::ClanBattleMatch();
    if (!match) {
        co_return;
    }
    const LoadingGuard loading;
    const bool isLimit = static_cast<ActiveMatchKind>(match->type) == ActiveMatchKind::LimitedClan;
    const auto result = co_await MainClient::Ins->StartClanMatch(RoomId, isLimit);
    if (result == Msg::StartClanMatchA::Err_InActive) {
        MenuMgr::Ins->ShowPromptDialog("[[least_two_player_tips]]", 1);
    }
}

void GuildBattleItemUI::Close() {
    Audio::Play(SoundMgr::ButtonOff);
    Start(ILeaveClanMatchRoom());
}

Task<> GuildBattleItemUI::ILeaveClanMatchRoom() {
    const LoadingGuard loading;
    co_await MainClient::Ins->LeaveClanMatchRoom(RoomId);
}

void GuildBattleItemUI::OnFrame() {
    // The copy on top takes the back key; the room's row in the list below would leave a second time.
    const bool isOnTop = GuildBattleMgr::Ins && GuildBattleMgr::Ins->CurItem == this;
    if (IsInThis && isOnTop && Input::WasBackPressed()) {
        Close();
    }
    // Expire sets this flag, so frames that still arrive before the node is gone don't run it a
    // second time.
    if (isDestroying) {
        return;
    }
    // Computed from DestroyTime in each frame instead of counted down, so skipped frames cause no
    // drift.
    const int left = GameData::GetNowTimeSpanSec(DestroyTime);
    if (left > 0) {
        RemainingValue->SetText(GameData::GetRemainingTime(left));
        return;
    }
    Expire();
}

// The panel's current item is cleared first if it is this room, so that the following Init doesn't
// start from an expired one. The panel is rebuilt just while it is visible, whereas the battle
// count and the chat lists are refreshed either way.
void GuildBattleItemUI::Expire() {
    isDestroying = true;
    GetNode()->Destroy();
    if (const Ref<GuildBattleMgr> panel = GuildBattleMgr::Ins) {
        if (IsInThis) {
            panel->SetCurItem(nullptr, true);
        }
        if (GuildSceneMgr::Ins) {
            GuildSceneMgr::Ins->ChangeBattleNum();
        }
        if (panel->GetNode()->ActiveInScene()) {
            panel->Init(true);
        }
    }
    if (GuildChatMgr::Ins) {
        GuildChatMgr::Ins->ReloadList2(Msg::CCT_BattleResult);
    }
    Presence::Chat.ReloadList3.Raise(Msg::CCT_BattleResult);
}
