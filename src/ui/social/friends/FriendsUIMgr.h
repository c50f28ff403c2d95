#pragma once

#include "data/records/MyFriend.h"
#include "engine/scene/Node.h"

class Button;
class LanguageLabel;
class RecycledList;
class Text;
class TextInput;

/// The friend list: busy friends first, a filter by name, the requests waiting, and gold for all at once.
class FriendsUIMgr : public Component {
public:
    static inline Ref<FriendsUIMgr> Ins;

    void InitList();
    void RefreshList();
    void CheckBtnDot();
    void CheckQuickSendGoldBtnEnable();
    void SearchFriendByName();
    void ShowApplyList();
    void QuickSendGold();

    /// The rows, in order; the records are those of `GameData::MyFriends`.
    std::vector<Shared<MyFriend>> FriendList;

private:
    REFLECT(FriendsUIMgr, Component, Fields(NoText, ListView, Btn, input, FriendsNum, Dot),
            Actions(SearchFriendByName, ShowApplyList, QuickSendGold));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnMsgNewFriend(const Msg::Friend& newFriend);
    void OnMsgFriendStateChange(const Msg::NotifyFriendStateChange& change);
    void OnReconnected(bool success, const std::string& error);
    void ShowCount();
    void SortList();
    Task<> IShow();
    Task<> IQuickSendGold();

    Ref<LanguageLabel> NoText;
    Ref<RecycledList> ListView;
    Ref<Button> Btn;
    Ref<TextInput> input;
    Ref<Text> FriendsNum;
    /// On the button to the requests.
    Ref<Node> Dot;
    int MaxNum = 0;
};
