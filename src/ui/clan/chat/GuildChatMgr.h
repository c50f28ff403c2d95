#pragma once

#include "data/records/MyClanChat.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class ClanRoomLines;
class Image;
class RecycledList;
class ScrollView;
class Text;
class TextInput;
class Toggle;

/// The clan scene's chat: the clan's head, its talk and its own lines, and, for a deputy or the leader, the players
/// who applied to join.
class GuildChatMgr : public Component {
public:
    static inline Ref<GuildChatMgr> Ins;

    enum Tab { ChatTab, RequestsTab, RoomsTab, ApplicationsTab };

    void BtnOnclick(int index);
    void SendMessageBtnOnclick();
    /// The Return key: sends the input as typed, blanks and all.
    void SendChatMessage();
    void ShowInfo();
    void ShowApplyJoinGuild();

    void CheckDots();
    void CheckBtn4Enable();
    void SetOnlineNum();
    void SetGuildIcon();
    void ReloadList3();
    /// Rebuilds the list of that kind where it shows.
    void ReloadList2(Msg::ClanChatType type);

    /// Cleared by the clan scene to fetch the applications again when the page is next shown.
    bool HasInit = false;

private:
    REFLECT(GuildChatMgr, Component,
            Fields(GuildIcon, GuildName, OnlineValue, Flag, Btns, ChatContentBg, OtherContentBg, ChatView, TextItem,
                   SysInfoItem, MessageInput, ListView, RoomLines),
            Actions(BtnOnclick, SendMessageBtnOnclick, SendChatMessage, ShowInfo, ShowApplyJoinGuild));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeSelectBtn(int index);
    void ReloadList();
    Ref<Node> AddItem(const MyClanChat& entry, bool visible);
    Task<> IInit(std::vector<Shared<MyClanChat>> entries);
    Task<> IInitList();
    void OnMsgClanChat(const Msg::ClanChat& entry);
    void OnMsgNotifyApplyJoinClan(const Msg::NotifyApplyJoinClan& application);

    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<Text> OnlineValue;
    Ref<Image> Flag;
    std::vector<Ref<Toggle>> Btns;
    Ref<Node> ChatContentBg;
    Ref<Node> OtherContentBg;
    Ref<ScrollView> ChatView;
    Ref<Node> TextItem;
    Ref<Node> SysInfoItem;
    Ref<TextInput> MessageInput;
    Ref<RecycledList> ListView;
    Ref<ClanRoomLines> RoomLines;

    int CurSelectIndex = ChatTab;
};
