#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <map>

class ToggleGroup;

/// The rankings: this week's, the season's and the ranking by power, each on a tab. The lists that were loaded stay
/// while the screen is open.
class RankSceneMgr : public Component {
public:
    static inline Ref<RankSceneMgr> Ins;

    static constexpr int Weekly = 0;
    static constexpr int Season = 1;
    static constexpr int Power = 2;

    void ShowPanel(int index);
    void BtnOnclick(int index);
    void CheckDot();
    void ShowFriendRank();
    void BackMain();

    /// By tab: the weekly and the season's lists.
    std::map<int, std::vector<Msg::Player4Rank>> Players;
    std::map<int, std::vector<Msg::ClanData4Rank>> ClanDatas;
    int CurIndex = Weekly;

private:
    REFLECT(RankSceneMgr, Component, Fields(Tabs, Panels, Dot), Actions(BtnOnclick, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Ref<ToggleGroup> Tabs;
    std::vector<Ref<Node>> Panels;
    /// On the weekly tab, while a league chest waits.
    Ref<Node> Dot;
};
