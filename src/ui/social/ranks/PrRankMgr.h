#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <map>

class Button;
class PrRankItemUI;
class RecycledList;
class ToggleGroup;

/// The ranking by the power of the strongest ship, one list for each quality of ship and one for any, of all players
/// or of the friends. It keeps each list that it loaded while the screen is open.
class PrRankMgr : public Component {
public:
    static inline Ref<PrRankMgr> Ins;

    /// The tab of any quality.
    static constexpr int AnyQualityTab = 4;

    void ChangeRank(bool showFriend);
    void ChangRankBtnCallback(int index);
    void OnclickBtn(int index);
    void SelectBtn(int index);
    void Reload(int quality);
    void SelfItemOnclick();

    /// The list of the quality shown.
    const std::vector<Msg::Player4PrRank>& Shown() { return Players[CurIndex]; }

    std::map<int, std::vector<Msg::Player4PrRank>> Players;
    std::map<int, Msg::Player4PrRank> SelfInfos;
    int CurIndex = AnyQualityTab + 1;
    bool IsFriend = false;

private:
    REFLECT(PrRankMgr, Component, Fields(QualityTabs, WhoseTabs, ListView, SelfInfoItem, SelfRow, SelfBtn, NoHasText),
            Actions(ChangRankBtnCallback, OnclickBtn, SelfItemOnclick));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeList(int quality);
    void InitSelfInfo(const Msg::Player4PrRank* entry);
    Task<> IInit(int quality);

    Ref<ToggleGroup> QualityTabs;
    Ref<ToggleGroup> WhoseTabs;
    Ref<RecycledList> ListView;
    /// The own entry under the list: its row, and the button over it that jumps to its place.
    Ref<Node> SelfInfoItem;
    Ref<PrRankItemUI> SelfRow;
    Ref<Button> SelfBtn;
    Ref<Node> NoHasText;
    int Selected = -1;
};
