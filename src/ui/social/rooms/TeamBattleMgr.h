/*
 * Declares the room screen and the state that its parts share. Init must run once for each room,
 * in the form that fits the player's role, since it sets the id that the requests carry and the
 * players that are drawn. After that the notice handlers keep Players and States up to date, and
 * the tasks at the end of the class talk to the server.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <map>

class Button;
class ChatList;
class LanguageLabel;
class Sprite;
class TextInput;
struct MyTeamBattleChat;

/// A team battle room: five seats, the score band that it admits, readiness and the start, its chat and, beside it,
/// the list of players to bring in. While it is open the player counts as being in a room.
class TeamBattleMgr : public Component {
public:
    // Set at creation and cleared on destruction, so it is null while no room is open.
    static inline Ref<TeamBattleMgr> Ins;

    /// As its host, and as one who joined.
    void Init(const Msg::Player4ClanMatch& player, int64_t roomId);
    void Init(const Msg::JoinTeamBattleRoomA& a, int64_t roomId);

    void Ready(bool isReady);
    void ChangeShip();
    void SendMessageBtnOnclick();
    void BackMain();
    void CancelBattle();
    void ShowApplyJoinTeamBattleDialog();

    // Sent with each of the room's requests, and compared with the id in the notice that a battle
    // is about to start.
    int64_t RoomId = 0;
    // In the order of the seats, with the host first. Adding or removing an entry shifts seats, so
    // RefreshPlayers has to follow.
    std::vector<Msg::Player4ClanMatch> Players;
    // Readiness by player id. It may hold ids that are no longer seated, so go through Players and
    // look up here, not the other way round.
    std::map<int64_t, bool> States;
    bool IsHost = false;

private:
    REFLECT(TeamBattleMgr, Component,
            Fields(Items, CellBg, SelfCellBg, PrBgSprs, RuleText, Btn1, Btn2, Btn3, Lines, Input),
            Actions(Ready, ChangeShip, SendMessageBtnOnclick, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void TakePlayers(const google::protobuf::RepeatedPtrField<Msg::Player4ClanMatch>& players,
                     const std::string& states);
    void RefreshPlayers();
    void SetPlayer(const Ref<Node>& seat, const Msg::Player4ClanMatch* player, bool isReady);
    void PlayerChange(int64_t id);
    void RoomHasDestroy(bool withTips);
    void ShowOwnButtons(bool ready);

    void OnReconnectEnd(bool success, const std::string& error);
    void OnMsgTeamBattleChat(Shared<MyTeamBattleChat> chat);
    void OnMsgNotifyPlayerTeamBattleState(const Msg::NotifyPlayerTeamBattleState& notice);
    void OnMsgNotifyJoinTeamBattleRoom(const Msg::NotifyJoinTeamBattleRoom& notice);
    void OnMsgNotifyLeaveTeamBattleRoom(const Msg::NotifyLeaveTeamBattleRoom& notice);
    void OnMsgNotifyTeamBattleRoomPlayerChange(const Msg::NotifyTeamBattleRoomPlayerChange& notice);
    void OnMsgNotifyApplyJoinTeamBattleRoom(const Msg::NotifyApplyJoinTeamBattleRoom& notice);
    void OnMsgNotifyStartWaitingTeamBattle(const Msg::NotifyStartWaitingTeamBattle& notice);

    Task<> ICheckState();
    Task<> IBack();
    Task<> IReady(bool isReady);
    Task<> IStart();

    // The seats. Their number is also the limit on players who can join through a notice.
    std::vector<Ref<Node>> Items;
    Shared<Sprite> CellBg;
    Shared<Sprite> SelfCellBg;
    std::vector<Shared<Sprite>> PrBgSprs;
    Ref<LanguageLabel> RuleText;
    Ref<Node> Btn1;
    Ref<Button> Btn2;
    Ref<Node> Btn3;
    Ref<ChatList> Lines;
    Ref<TextInput> Input;

    bool IsReady = false;
    // True until the first check of the room has been answered.
    bool NeedCheck = true;
    // Requests to join that have not been shown yet, oldest first.
    std::vector<Msg::NotifyApplyJoinTeamBattleRoom> ApplyJoinTeamList;
    // The running check, kept so that a reconnect can stop it before it starts another.
    TaskHandle Checking;
};
