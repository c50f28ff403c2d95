#pragma once

#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class LanguageLabel;
class Sprite;

/// What the supply ship gathered while the player was away: the full dialog with its rewards, the time, the island
/// and the buttons to collect or to sail to the adventure; or, with `SimpleInit`, only the flights of the rewards from
/// the idle tip or the sea monster, with no dialog seen.
class OnHookRewardSceneMgr : public BaseDialog {
public:
    void Init(const Msg::GetOnHookRewardsA& answer);
    void SimpleInit(const Msg::GetOnHookRewardsA& answer);
    void SimpleInit(const Msg::GetKillSeaMonsterRewardsA& answer);

    void Receive();
    void Go();
    /// The subscription's badge, after the subscription has changed.
    void RefreshSubscribe();

    /// The rewards shown, at most this many; the balances hold them all.
    static constexpr int MostShown = 100;

private:
    REFLECT(OnHookRewardSceneMgr, BaseDialog, Fields(Item, FewRow, ManyScroll, ManyGrid, Des, IslandName, ItemBg2),
            Optional(SBM), Actions(Receive, Go));

    /// Where an item flies to: 1 crew, 2 captains, 3 ships.
    enum class Target { Crew = 1, Captains, Ships };

    void OnCreate() override;
    void OnDestroy() override;

    /// Makes the item of one reward, or nothing for a reward that the tables do not know.
    Ref<Node> InitItem(const Msg::SignItem& item, const Ref<Node>& parent);
    void Mark(const Ref<Node>& item, float benefit) const;
    Task<> IReceive();
    void RefreshMainScreen() const;

    Ref<Node> Item;
    Ref<Node> FewRow;
    Ref<Node> ManyScroll;
    Ref<Node> ManyGrid;
    Ref<LanguageLabel> Des;
    Ref<LanguageLabel> IslandName;
    Shared<Sprite> ItemBg2;
    /// The subscription's badge.
    Ref<Node> SBM;

    std::vector<Ref<Node>> Items;
    std::vector<Target> ItemTypes;
    Ref<Node> GoldT;
    Ref<Node> DiamondT;
    bool IsReceived = false;
    float Benefit1 = 0;
    float Benefit2 = 0;
};
