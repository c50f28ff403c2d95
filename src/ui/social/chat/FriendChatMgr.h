#pragma once

#include "data/records/MyFriend.h"
#include "ui/common/BaseDialog.h"

class ChatLineView;
class ChatList;
class LanguageLabel;
class RecycledList;
class TextInput;

/// The private chat with one friend, beside the list of all friends with their unread marks.
class FriendChatMgr : public BaseDialog {
public:
    static inline Ref<FriendChatMgr> Ins;

    /// Chooses the friend at that place of the friend list.
    void SetCurIndex(int index, bool needInit);
    void InitList();
    void ReloadList();
    void RefrehList();
    void SendMessageBtnOnclick();

    /// The index of the chosen friend in the friend list as it stands now; -1 if he is no longer there.
    int CurIndex() const;
    std::int64_t CurFriendId = 0;

private:
    REFLECT(FriendChatMgr, BaseDialog, Fields(ListView, Lines, Title, Input), Actions(SendMessageBtnOnclick));

    void OnCreate() override;
    void OnDestroy() override;

    void OnMsgChat(const Msg::FriendChat& line);
    void OnMsgNewFriend(const Msg::Friend& newFriend);
    void OnMsgFriendStateChange(const Msg::NotifyFriendStateChange& change);
    void OnReconnected(bool success, const std::string& error);
    static void ShowLine(ChatLineView& view, const MyFriendChat& line);

    Ref<RecycledList> ListView;
    Ref<ChatList> Lines;
    Ref<LanguageLabel> Title;
    Ref<TextInput> Input;
};
