#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <map>

class Button;
class ChatList;
class GuildBattleItemUI;
class Image;
class ScrollView;
class Text;
class TextInput;
struct MyActiveMatchInfo;
struct MyClanBattleChat;
struct MyClanMatchRoom;

/// The clan scene's battle rooms: the clan's open rooms, or, while the player sits in one, that room on top with its
/// chat; the button that opens a room, and the countdown to the next clan-battle period.
class GuildBattleMgr : public Component {
public:
    static inline Ref<GuildBattleMgr> Ins;

    /// Rebuilds the list; the room that holds the player becomes current again.
    void Init(bool needSetChatVisisble);
    /// Null for none.
    void SetCurItem(const Ref<GuildBattleItemUI>& item, bool needSetChatVisisble);
    void OnMsgClanMatchRoom(const Shared<MyClanMatchRoom>& room);
    Ref<GuildBattleItemUI> GetItemById(std::int64_t id) const;
    /// Joins that room as soon as the panel shows.
    void JoinRoomByChat(std::int64_t roomId);

    void InitiateBattle();
    void SendMessageBtnOnclick();
    void SendChatMessage();

    /// The clan-battle event match that the rooms follow: the running period's, else the one that begins soonest.
    static Shared<MyActiveMatchInfo> ClanBattleMatch();
    static void TellJoinRefusal(Msg::JoinClanMatchRoomA::Rlt result);

    Ref<GuildBattleItemUI> CurItem;

private:
    REFLECT(GuildBattleMgr, Component,
            Fields(Item, ListView, ItemPos, ChatPanel, Lines, MessageInput, Btn, BtnIcon, BtnText, RemainingTime,
                   EmptyText),
            Actions(InitiateBattle, SendMessageBtnOnclick, SendChatMessage));

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void AddItem(const Shared<MyClanMatchRoom>& room);
    void AddChatItem(const MyClanBattleChat& chat);
    void OnMsgClanBattleChat(const Shared<MyClanBattleChat>& chat);
    void RefreshMatchInfo();
    void SetCardBtnEnable(bool enabel, bool open);
    void SetChatVisible(bool visible);
    void SetCurRoom(std::int64_t roomId);
    Task<> IJoin(std::int64_t roomId);
    Task<> ISendChatMessage(std::string Content);

    Ref<Node> Item;
    Ref<ScrollView> ListView;
    Ref<Node> ItemPos;
    Ref<Node> ChatPanel;
    Ref<ChatList> Lines;
    Ref<TextInput> MessageInput;
    Ref<Button> Btn;
    Ref<Image> BtnIcon;
    Ref<Node> BtnText;
    Ref<Text> RemainingTime;
    Ref<Node> EmptyText;

    std::map<std::int64_t, Ref<GuildBattleItemUI>> Items;
    TaskHandle JoinC;
    std::int64_t WaitJoinRoomId = -1;
    bool ChatIsVisible = false;
    Shared<MyActiveMatchInfo> CurActiveMatchInfo;
    int State = 0;
};
