#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class ScrollView;
class ShipsViewItemUI;
struct MyShip;

/// The ship list: every ship of the fleet, built or not, in the order of the arena that opens it and then of quality.
/// A card opens the ship's details, which page through the ships in the same order.
class ShipsViewSceneMgr : public Component {
public:
    static inline Ref<ShipsViewSceneMgr> Ins;

    /// Redraws every card from its ship's record.
    void Refresh();
    void ScrollTo(int idex);
    void BackMain();

    std::vector<Shared<MyShip>> Ships;
    std::vector<Ref<ShipsViewItemUI>> Items;
    Ref<ShipsViewItemUI> GuideItem;

private:
    REFLECT(ShipsViewSceneMgr, Component, Fields(Scroll, Grid, Item), Actions(BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnMsgNotice(const Msg::Notice& notice);
    Task<> IInitList();
    Task<> ICheckGuide();
    void BuildCard(int index);

    Ref<ScrollView> Scroll;
    Ref<Node> Grid;
    Ref<Node> Item;
};
