#pragma once

#include "data/records/MyClanChat.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class ClanRoomLines;
class ClanBoard;
class ClanTalkList;
class Button;
class Image;
class RecycledList;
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
    void AstFor();
    void ToBossBattle();

    void CheckDots();
    void CheckBtn4Enable();
    void SetOnlineNum();
    void SetGuildIcon();
    void ReloadList3();
    /// Rebuilds the board of requests or rooms with the entries of that kind.
    void ReloadList2(Msg::ClanChatType type);
    void CheckAllSelfItemDonateCd();
    /// The player has just asked for parts: the button rests until he may ask again.
    void StartRemaining();

    /// Cleared by the clan scene to fetch the applications again when the page is next shown.
    bool HasInit = false;

private:
    REFLECT(GuildChatMgr, Component,
            Fields(GuildIcon, GuildName, OnlineValue, Flag, Btns, ChatContentBg, OtherContentBg, TalkList, MessageInput,
                   ListView, Board, RoomLines, CardBtn, CardBtnIcon, RemainingTime, CardBtnText, BossBtn,
                   BossRemainingTime),
            Actions(BtnOnclick, SendMessageBtnOnclick, SendChatMessage, ShowInfo, ShowApplyJoinGuild, AstFor,
                    ToBossBattle));

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ChangeSelectBtn(int index);
    void ReloadList();
    Task<> IInitList();
    void OnMsgNotifyApplyJoinClan(const Msg::NotifyApplyJoinClan& application);
    void SetCardBtnEnable(bool enable);
    Task<> IRemaining();
    /// The boss waits for a new member's first day, and then counts down to his leaving.
    void CheckBossBtn();
    Task<> GetBossInfo();

    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<Text> OnlineValue;
    Ref<Image> Flag;
    std::vector<Ref<Toggle>> Btns;
    Ref<Node> ChatContentBg;
    Ref<Node> OtherContentBg;
    Ref<ClanTalkList> TalkList;
    Ref<TextInput> MessageInput;
    Ref<RecycledList> ListView;
    Ref<ClanRoomLines> RoomLines;
    Ref<ClanBoard> Board;
    Ref<Button> CardBtn;
    Ref<Image> CardBtnIcon;
    Ref<Text> RemainingTime;
    Ref<Node> CardBtnText;
    Ref<Button> BossBtn;
    Ref<Text> BossRemainingTime;

    int CurSelectIndex = ChatTab;
};
