#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

class ScrollView;
class ToggleGroup;

/// The shop: its panels stacked in one scroll, the time to the next day's stock, which it fetches itself when that
/// time comes, and the dot on its first tab while a gift chest is due or the stock is new.
class ShopSceneMgr : public Component {
public:
    /// The panels by the index that the menu and the tabs ask for.
    enum Panel { Promotion, Parts, Chests, Gold, Diamonds, Tokens, Vip, Subscribe };

    static inline Ref<ShopSceneMgr> Ins;

    void SetIndex(int index);
    void InitList(int index);
    void Refresh() { InitList(Promotion); }

    /// Scrolls to a panel, with the button's sound.
    void ChangeToIndex(int index);
    /// Tab i leads to panel i + 1, since the promotions have no tab.
    void OnTab(int tab) { ChangeToIndex(tab + 1); }
    void ScrollToPanel(int index, bool withAnimation);

    void RefreshParts();
    /// The subscription's panel, after it has changed.
    void RefreshSubscribe();
    void RefreshChests();
    void CheckDot();
    void BackMain();

    /// The time to the next day's stock, which the panels show.
    std::string TimeStr;

private:
    REFLECT(ShopSceneMgr, Component, Fields(Scroll, Content, Tabs, FirstTabDot, PromotionPanel, PartsPanel, ChestPanel),
            Optional(HolidayPanel, DiamondTab, VipTab, SubscribeTab), Actions(ChangeToIndex, OnTab, BackMain));

    struct Listed {
        Panel Kind;
        Ref<Node> Root;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    Task<> IInitList(int index);
    /// The panel at the top of the scroll.
    Panel ShownPanel() const;
    Task<> IRemainig();
    void CheckPromotionsOver();
    Ref<Node> Find(Panel kind) const;
    void ClosePromotionPreview();

    Ref<ScrollView> Scroll;
    Ref<Node> Content;
    Ref<ToggleGroup> Tabs;
    Ref<Node> FirstTabDot;
    Ref<Node> PromotionPanel;
    /// Stands in for the promotions while a holiday sale is on.
    Ref<Node> HolidayPanel;
    Ref<Node> PartsPanel;
    Ref<Node> ChestPanel;
    /// The tabs of the offers that this build may not sell.
    Ref<Node> DiamondTab;
    Ref<Node> VipTab;
    Ref<Node> SubscribeTab;
    std::vector<Listed> Items;
    TaskHandle RmainingC;
    Ref<Node> OtherLayer;
    bool OtherLayerVisible = false;
    Panel chosen = Promotion; ///< The panel last scrolled to.
};
