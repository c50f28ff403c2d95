#pragma once

#include "data/Presence.h"
#include "ui/common/BaseDialog.h"

#include "protocol/msg.pb.h"

class Button;
class ChatLineView;
class ChatList;
class ChatPopMgr;
class LanguageLabel;
class RecycledList;
class TextInput;
class ToggleGroup;
struct MyWorldChat;

/// The chat of the menu: the world, the clan (or the clan invitations of a player without one), the clan's part
/// requests and its battle rooms, with the world's send cool-down and its region filter.
class ChatMgr : public BaseDialog {
public:
    static inline Ref<ChatMgr> Ins;

    static constexpr int WorldTab = 0;
    static constexpr int ClanTab = Presence::ChatRecord::ClanTab;
    static constexpr int RequestsTab = 2;
    static constexpr int RoomsTab = 3;

    void BtnOnclick(int index);
    void ChangeSelectBtn(int index);
    void ReloadList();
    void ReloadList2();
    /// Rebuilds the board of requests or rooms with the entries of that kind.
    void ReloadList3(Msg::ClanChatType type);
    /// Refills the invitations of a player without a clan.
    void ReloadList4();
    void CheckAllSelfItemDonateCd();
    void CheckHasClan();
    void CheckDots();
    void CloseWithouSound();
    void SendMessageBtnOnclick();
    void SendClanMessageBtnOnclick();
    void EditEnd();
    void Replay(const std::string& replyName);
    void ShowSetting();

    /// Whether the world tab shows that line, by the region filter; the player's own always pass.
    static bool PassesFilter(const MyWorldChat& line);
    /// The country of a region, after any "channel::" before it.
    static std::string_view CountryOf(std::string_view region);

    int CurSelectIndex = WorldTab;
    std::string ReplyName;

private:
    REFLECT(ChatMgr, BaseDialog,
            Fields(Tabs, ChatPanel1, WorldLines, MessageInput, SendBtn, ChatPanel2, ClanLines, MessageInput2,
                   ChatPanel3, Board, InvitePanel, ListView, NoInviteText, PopMgr, RoomLines),
            Actions(BtnOnclick, SendMessageBtnOnclick, SendClanMessageBtnOnclick, EditEnd, ShowSetting));

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnMsgChat(const Msg::WorldChat& line);
    void OnInvite(const Msg::InviteInfo& invite);
    void ShowWorldLine(ChatLineView& view, const MyWorldChat& line);
    void ShowCoolDown();
    Ref<Node> TabDot(int index) const;

    Ref<ToggleGroup> Tabs;
    Ref<Node> ChatPanel1;
    Ref<ChatList> WorldLines;
    Ref<TextInput> MessageInput;
    Ref<Button> SendBtn;
    Ref<Node> ChatPanel2;
    Ref<Node> ClanLines; ///< The clan's talk.
    Ref<TextInput> MessageInput2;
    Ref<Node> ChatPanel3;
    Ref<Node> Board; ///< The clan's board of requests.
    Ref<Node> InvitePanel;
    Ref<RecycledList> ListView;
    Ref<Node> NoInviteText;
    Ref<ChatPopMgr> PopMgr;
    Ref<Node> RoomLines; ///< The clan's battle rooms.

    std::string TmpReplyName;
    int CdTime = 0;
};
