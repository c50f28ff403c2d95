#pragma once

#include "data/records/MyFriend.h"
#include "engine/scene/Node.h"

#include <map>

class RecycledList;
class TextInput;

/// Finds players by name, with a button on each to ask him for friendship.
class MakeFriendsUIMgr : public Component {
public:
    static inline Ref<MakeFriendsUIMgr> Ins;

    void InitList();
    void Search();
    void Research();
    void RefreshList();

    std::vector<Shared<MyFriend>> FriendList;
    /// Whether a request went out to each player found, from here or from his profile.
    std::map<int64_t, bool> HasDeal;

private:
    REFLECT(MakeFriendsUIMgr, Component, Fields(NoText, ListView, input), Actions(Search, Research));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Task<> ISearch(std::string name);

    Ref<Node> NoText;
    Ref<RecycledList> ListView;
    Ref<TextInput> input;
};
