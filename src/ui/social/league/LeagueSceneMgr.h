#pragma once

#include "engine/scene/Node.h"

class Text;
class Toggle;

/// The league: one of four panels by the player's league state, from the thresholds of the waters through the
/// running week with its ranking and chest to the week that has ended.
class LeagueSceneMgr : public Component {
public:
    static inline Ref<LeagueSceneMgr> Ins;

    static constexpr int Thresholds = 0;
    /// A new week begins, and the chest of the last one waits to be claimed.
    static constexpr int NewLeague = 1;
    static constexpr int Running = 2;
    static constexpr int Ended = 3;

    void InitState();
    void SetBtn1Select(bool select);
    void ShowPersonalRank();
    void ShowGuildRank();
    /// The tabs: the player's group, then the clans'.
    void ChangeRank(int index);
    void ShowPanel3();
    void ReceiveReward();
    void ShowRules();
    void BackMain();

private:
    REFLECT(LeagueSceneMgr, Component, Fields(Btn1, Btn2, State1Panel, State2Panel, State3Panel, State4Panel),
            Actions(ChangeRank, ShowPanel3, ReceiveReward, ShowRules, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowOnly(const Ref<Node>& panel) const;
    Task<> IOpenBox();

    Ref<Toggle> Btn1;
    Ref<Toggle> Btn2;
    Ref<Node> State1Panel;
    Ref<Node> State2Panel;
    Ref<Node> State3Panel;
    Ref<Node> State4Panel;
};
