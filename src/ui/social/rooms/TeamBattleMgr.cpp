/*
 * Runs one team battle room on the client. Init or a server check fills Players and States,
 * RefreshPlayers draws them on the seats, and the server's notices then change both and redraw
 * either one seat or all of them. The first entry of Players is treated as the host throughout, so
 * the order of that list matters. Requests run as tasks, and every path that finds the room gone
 * ends in RoomHasDestroy.
 */
#include "ui/social/rooms/TeamBattleMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/MyShip.h"
#include "data/records/MyTeamBattleChat.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "rules/ChatRecord.h"
#include "rules/TeamBand.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/match/WaitBattleBeginMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/social/rooms/ApplyJoinTeamDialogMgr.h"
#include "ui/social/rooms/TeamBattleFriendListMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChatList.h"
#include "ui/widgets/RoomSeat.h"

REGISTER(TeamBattleMgr);

namespace {

// In the list of states that comes with the players, an entry means ready only if it is exactly
// this one character.
constexpr char ReadyMark = '1';

} // namespace

void TeamBattleMgr::OnCreate() {
    Ins = this;
    Presence::TeamBattle.Enter(this);
    Presence::TeamBattle.CancelBattle.Join(this, &TeamBattleMgr::CancelBattle);
    MainClient& client = *MainClient::Ins;
    client.ReconnectEndCallback.Join(this, &TeamBattleMgr::OnReconnectEnd);
    client.OnTeamBattleChat.Join(this, &TeamBattleMgr::OnMsgTeamBattleChat);
    client.OpFuncs.Set(this, &TeamBattleMgr::OnMsgNotifyPlayerTeamBattleState);
    client.OpFuncs.Set(this, &TeamBattleMgr::OnMsgNotifyJoinTeamBattleRoom);
    client.OpFuncs.Set(this, &TeamBattleMgr::OnMsgNotifyLeaveTeamBattleRoom);
    client.OpFuncs.Set(this, &TeamBattleMgr::OnMsgNotifyTeamBattleRoomPlayerChange);
    client.OpFuncs.Set(this, &TeamBattleMgr::OnMsgNotifyApplyJoinTeamBattleRoom);
    client.OpFuncs.Set(this, &TeamBattleMgr::OnMsgNotifyStartWaitingTeamBattle);
}

void TeamBattleMgr::OnDestroy() {
    Ins = nullptr;
}

// Back is routed to BackMain, so that leaving the screen also asks the server to leave the room.
// The check is started here as long as none has been answered; after that, a successful reconnect
// is what starts another.
void TeamBattleMgr::OnEnable() {
    MenuMgr::Ins->CameraResetToMain();
    MenuMgr::Ins->SetBackCallBack({this, &TeamBattleMgr::BackMain});
    if (NeedCheck) {
        Checking = Start(ICheckState());
    }
}

// The host begins as the one seated player and is marked ready at once. Players and RoomId have to
// be set before RefreshPlayers, which reads the host's score from the list.
void TeamBattleMgr::Init(const Msg::Player4ClanMatch& player, int64_t roomId) {
    IsHost = true;
    Presence::TeamBattle.IsHost = true;
    RoomId = roomId;
    Players = {player};
    States[player.id()] = true;
    RefreshPlayers();
    TeamBattleFriendListMgr::Ins->ChangeState(TeamBattleFriendListMgr::Friends);
}

void TeamBattleMgr::Init(const Msg::JoinTeamBattleRoomA& a, int64_t roomId) {
    IsHost = false;
    Presence::TeamBattle.IsHost = false;
    RoomId = roomId;
    TakePlayers(a.players(), a.states());
    RefreshPlayers();
    TeamBattleFriendListMgr::Ins->ChangeState(TeamBattleFriendListMgr::Friends);
    Btn1->Find<LanguageLabel>("Text")->Show("[[ready]]", {});
}

// Pairs the two lists by index. With three players and states that split into "1" and "0", the
// first is ready, the second is not, and the third has no entry and so is not ready either.
// Entries in States of players no longer listed are left there, so Players alone tells who is
// seated.
void TeamBattleMgr::TakePlayers(const google::protobuf::RepeatedPtrField<Msg::Player4ClanMatch>& players,
                                const std::string& states) {
    // A state that is missing counts as not ready.
    const std::vector<std::string> ready = ChatRecord::SplitAll(states);
    Players.clear();
    for (int i = 0; i < players.size(); ++i) {
        Players.push_back(players.Get(i));
        States[players.Get(i).id()] = i < std::ssize(ready) && ready[i].size() == 1 && ready[i].front() == ReadyMark;
    }
}

// Redraws the rule and every seat. The score band follows from the host's score, or from 0 while
// nobody is seated; an open band has a lower bound only, so it uses the other text. Seats beyond
// the last player are passed a null player.
void TeamBattleMgr::RefreshPlayers() {
    const int hostScore = Players.empty() ? 0 : Players.front().score();
    const TeamBand band = TeamBand::Of(CfgMgr::All(), hostScore);
    if (band.Open) {
        RuleText->Show("[[team_battle_rule2]]", {std::to_string(band.Low)});
    } else {
        RuleText->Show("[[team_battle_rule1]]", {std::to_string(band.Low), std::to_string(band.High)});
    }
    for (int i = 0; i < std::ssize(Items); ++i) {
        const bool seated = i < std::ssize(Players);
        SetPlayer(Items[i], seated ? &Players[i] : nullptr, seated && States[Players[i].id()]);
    }
}

// A null player ends the work after RoomSeat has drawn the seat. Otherwise the player comes from
// Players, which makes front() valid here. The host is shown by his own icon and never by the
// ready icon, even though his state is true.
void TeamBattleMgr::SetPlayer(const Ref<Node>& seat, const Msg::Player4ClanMatch* player, bool isReady) {
    RoomSeat::Show(seat, player, {CellBg, SelfCellBg, PrBgSprs});
    if (player == nullptr) {
        return;
    }
    const Ref<Node> item = seat->Find("PlayerItem");
    const bool isHost = player->id() == Players.front().id();
    item->Find("AlreadyIcon")->SetActive(isReady && !isHost);
    item->Find("HostIcon")->SetActive(isHost);
}

// Redraws a single seat after a change of state or of details. An id without a state is ignored,
// and so is one that has a state but no seat, since the loop then finds no match. The index in
// Players is also the index of the seat.
void TeamBattleMgr::PlayerChange(int64_t id) {
    if (!States.contains(id)) {
        return;
    }
    for (int i = 0; i < std::ssize(Players) && i < std::ssize(Items); ++i) {
        if (Players[i].id() == id) {
            SetPlayer(Items[i], &Players[i], States[id]);
            return;
        }
    }
}

void TeamBattleMgr::OnMsgNotifyPlayerTeamBattleState(const Msg::NotifyPlayerTeamBattleState& notice) {
    States[notice.playerid()] = notice.isready();
    PlayerChange(notice.playerid());
}

// Removing the old entry first keeps an id from being seated twice, and frees its seat before the
// count is checked. The player goes to the end of the list and starts as not ready, so those
// behind his old place move up by one seat.
void TeamBattleMgr::OnMsgNotifyJoinTeamBattleRoom(const Msg::NotifyJoinTeamBattleRoom& notice) {
    // A player who is seated already takes his place anew; a sixth finds none.
    std::erase_if(Players, [&](const auto& seated) { return seated.id() == notice.player().id(); });
    if (std::ssize(Players) < std::ssize(Items)) {
        Players.push_back(notice.player());
        States[notice.player().id()] = false;
    }
    RefreshPlayers();
}

// When the host leaves, the room is over for everybody, and the screen closes with a tip. For
// another player the seats are redrawn only if he was really seated; the later players then move
// up by one.
void TeamBattleMgr::OnMsgNotifyLeaveTeamBattleRoom(const Msg::NotifyLeaveTeamBattleRoom& notice) {
    if (!Players.empty() && notice.playerid() == Players.front().id()) {
        RoomHasDestroy(true);
        return;
    }
    if (std::erase_if(Players, [&](const auto& seated) { return seated.id() == notice.playerid(); }) > 0) {
        States.erase(notice.playerid());
        RefreshPlayers();
    }
}

// Replaces the details in place, so that the seat and the readiness stay as they were.
void TeamBattleMgr::OnMsgNotifyTeamBattleRoomPlayerChange(const Msg::NotifyTeamBattleRoomPlayerChange& notice) {
    for (Msg::Player4ClanMatch& seated : Players) {
        if (seated.id() == notice.player().id()) {
            seated = notice.player();
        }
    }
    PlayerChange(notice.player().id());
}

// Requests are queued before the dialog is asked for, because one may be open already. Clients
// that are not the host ignore them.
void TeamBattleMgr::OnMsgNotifyApplyJoinTeamBattleRoom(const Msg::NotifyApplyJoinTeamBattleRoom& notice) {
    if (IsHost) {
        ApplyJoinTeamList.push_back(notice);
        ShowApplyJoinTeamBattleDialog();
    }
}

// A notice for another room is dropped. The mode flags are global, so they are set for a normal
// battle before the waiting dialog opens, clearing what an earlier guild battle or training may
// have left.
void TeamBattleMgr::OnMsgNotifyStartWaitingTeamBattle(const Msg::NotifyStartWaitingTeamBattle& notice) {
    if (notice.roomid() != RoomId) {
        return;
    }
    GameData::IsGuildBattle = false;
    GameData::IsTraning = false;
    GameData::IsTraning2 = false;
    GameData::BattleMode = GameConfig::BM_Normal;
    if (const Ref<Node> wait = MenuMgr::Ins->ShowDialog("WaitBeginBattle")) {
        wait->Get<WaitBattleBeginMgr>()->SetRoomId(RoomId);
    }
}

// Shows one request at a time, oldest first. If A and B ask in turn, A's dialog opens and B stays
// queued until this is called again with no dialog open.
void TeamBattleMgr::ShowApplyJoinTeamBattleDialog() {
    if (ApplyJoinTeamList.empty() || ApplyJoinTeamDialogMgr::Ins) {
        return;
    }
    // This has to be a copy: the erase below destroys the front element, and the dialog still
    // needs its id and name.
    const Msg::NotifyApplyJoinTeamBattleRoom next = ApplyJoinTeamList.front();
    ApplyJoinTeamList.erase(ApplyJoinTeamList.begin());
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ApplyJoinTeamDialog")) {
        dialog->Get<ApplyJoinTeamDialogMgr>()->Init(next.playerid(), next.playername());
    }
}

// One action with two meanings. For a guest it sends the given state. For the host the argument is
// not used: he starts the battle, provided that every other player is ready. The loop begins at 1
// to pass over the host, so a host alone in the room gets through to IStart.
void TeamBattleMgr::Ready(bool isReady) {
    Audio::Play(SoundMgr::ButtonOn);
    if (!IsHost) {
        Start(IReady(isReady));
        return;
    }
    for (size_t i = 1; i < Players.size(); ++i) {
        if (!States[Players[i].id()]) {
            MenuMgr::Ins->ShowTips("[[has_unready]]");
            return;
        }
    }
    Start(IStart());
}

// The buttons change only after the request has completed, not at the press.
Task<> TeamBattleMgr::IReady(bool isReady) {
    const LoadingGuard loading;
    co_await MainClient::Ins->ChangeTeamBattleState(isReady, RoomId);
    IsReady = isReady;
    ShowOwnButtons(isReady);
}

// Btn1 and Btn3 stand in for each other, so exactly one of them is active after this call. Btn2
// stays visible but cannot be pressed while the player is ready.
void TeamBattleMgr::ShowOwnButtons(bool ready) {
    Btn1->SetActive(!ready);
    Btn3->SetActive(ready);
    Btn2->SetInteractable(!ready);
}

// The server decides again, since a player may have changed his state after the local check in
// Ready. On success both buttons are hidden, and CancelBattle is what brings them back. Results
// other than these three change nothing here.
Task<> TeamBattleMgr::IStart() {
    const LoadingGuard loading;
    const Msg::StartTeamBattleA::Rlt result = co_await MainClient::Ins->StartTeamBattle(RoomId);
    if (result == Msg::StartTeamBattleA::Err_HasUnReady) {
        MenuMgr::Ins->ShowTips("[[has_unready]]");
    } else if (result == Msg::StartTeamBattleA::Err_HasDestroy) {
        RoomHasDestroy(true);
    } else if (result == Msg::StartTeamBattleA::Success) {
        Btn1->SetActive(false);
        Btn2->GetNode()->SetActive(false);
    }
}

void TeamBattleMgr::CancelBattle() {
    Btn1->SetActive(true);
    Btn2->GetNode()->SetActive(true);
}

void TeamBattleMgr::ChangeShip() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToBattleReady(false, false, true);
}

void TeamBattleMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    Start(IBack());
}

// The inner block ends the loading guard before the screen is torn down. If the server does not
// confirm the leave, the player stays in the room.
Task<> TeamBattleMgr::IBack() {
    bool left = false;
    {
        const LoadingGuard loading;
        left = co_await MainClient::Ins->LeaveTeamBattleRoom(RoomId);
    }
    if (left) {
        RoomHasDestroy(false);
    }
}

// The common way out, with the tip left out when the player himself chose to leave. It destroys
// this component's node, so callers do nothing more with the room afterwards.
void TeamBattleMgr::RoomHasDestroy(bool withTips) {
    GetNode()->Destroy();
    OpenScreens::Close(Screens::BattleReady);
    MenuMgr::Ins->ChangeToMain(true);
    MenuMgr::Ins->ShowLoading(false);
    if (withTips) {
        MenuMgr::Ins->ShowTips("[[team_destroy_tips]]");
    }
}

// An earlier check may still be waiting for its answer. It is stopped first, so that two checks
// cannot both apply their results.
void TeamBattleMgr::OnReconnectEnd(bool success, const std::string&) {
    if (success) {
        Checking.Stop();
        Checking = Start(ICheckState());
    }
}

// Compares the screen with the server's view of the room. A room that is gone closes with a tip; a
// battle that is still running is entered through the loading scene; a living room has its players
// and states taken anew. RoomId is read after a frame has passed, which lets an Init that follows
// the enabling set it first.
Task<> TeamBattleMgr::ICheckState() {
    co_await NextFrame();
    Msg::CheckTeamBattleStateA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->CheckTeamBattleState(RoomId);
    }
    NeedCheck = false;
    if (answer.rlt() == Msg::CheckTeamBattleStateA::Err_HasDestroy) {
        RoomHasDestroy(true);
    } else if (answer.rlt() == Msg::CheckTeamBattleStateA::Err_HasInBattle) {
        // The room's answer is confirmed by a second question before the scene changes. If there
        // is no battle to go back to, the room counts as gone.
        if (co_await MainClient::Ins->InBattle()) {
            GameData::IsGuildBattle = false;
            GameData::IsTraning = false;
            GameData::IsTraning2 = false;
            Scenes::Load("loading");
        } else {
            RoomHasDestroy(true);
        }
    } else if (answer.rlt() == Msg::CheckTeamBattleStateA::Success) {
        // A success without players or states gives nothing to show, so it is treated like a
        // destroyed room.
        if (answer.players().empty() || answer.states().empty()) {
            RoomHasDestroy(true);
            co_return;
        }
        TakePlayers(answer.players(), answer.states());
        RefreshPlayers();
        // Passing the list its own current state refreshes it without moving the player to another
        // tab.
        TeamBattleFriendListMgr::Ins->ChangeState(TeamBattleFriendListMgr::Ins->State);
    }
}

// A message that does not parse as a chat record is dropped without a line.
void TeamBattleMgr::OnMsgTeamBattleChat(Shared<MyTeamBattleChat> chat) {
    const std::optional<ChatRecord> record = ChatRecord::ParseLong(chat->msg);
    if (!record) {
        return;
    }
    const bool own = GameData::IsMe(chat->senderId);
    Lines->Append([&](ChatLineView& line) { line.ShowTalk(*record, chat->sendAt.UnixSeconds(), own, chat->senderId); },
                  own);
}

void TeamBattleMgr::SendMessageBtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    const std::string text = std::string(Trim(Input->GetText()));
    if (text.empty()) {
        return;
    }
    // The text and the room are parameters and not captures. A coroutine keeps its parameters in
    // its own frame, while captures would be gone with the temporary lambda at the first
    // suspension.
    Start([](std::string words, int64_t room) -> Task<> {
        co_await MainClient::Ins->TeamBattleTalk(words, room);
    }(text, RoomId));
    Input->SetText("");
}
