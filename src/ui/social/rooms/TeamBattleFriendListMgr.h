#pragma once

#include "data/records/MyFriend.h"
#include "engine/scene/Node.h"

#include <map>

class Button;
class RecycledList;
class ToggleGroup;

/// Beside a team room: the friends, or the clan's members, whom the player can invite, whose room he can ask to join,
/// or whom he can invite through the platform. Each button rests a while after a press.
class TeamBattleFriendListMgr : public Component {
public:
    static inline Ref<TeamBattleFriendListMgr> Ins;

    static constexpr int Friends = 0;
    static constexpr int ClanMembers = 1;

    void ChangeState(int state);
    void ChangeStateBtnOnclick(int index);
    void RefreshPlayerState(int64_t id, int state);
    void ReloadList();

    /// The seconds that a player's button still rests.
    float CoolDownOf(int64_t id) const;
    void StartCoolDown(int64_t id);

    int State = Friends;
    std::vector<Shared<MyFriend>> FriendList;
    std::vector<Msg::Player4Clan> ClanMList;

private:
    REFLECT(TeamBattleFriendListMgr, Component, Fields(ListView, NoText, Tabs), Actions(ChangeStateBtnOnclick));

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnMsgFriendStateChange(const Msg::NotifyFriendStateChange& change);
    void ShowClanMembers();
    Task<> GetClanInfo();

    Ref<RecycledList> ListView;
    Ref<Node> NoText;
    Ref<ToggleGroup> Tabs;
    std::map<int64_t, float> OptCds;
};
