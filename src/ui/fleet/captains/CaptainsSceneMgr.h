#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "ui/widgets/PaidOutcome.h"

class CaptainInfoUI;
class CaptainItemUI;
class PaidAction;
class ScrollView;
struct MyCaptain;

/// The tavern: every captain, hired or not, in a grid, and beside it the chosen one's details with the button that
/// hires him or raises his level.
class CaptainsSceneMgr : public Component {
public:
    static inline Ref<CaptainsSceneMgr> Ins;

    void ChangeSelectItem(const Ref<CaptainItemUI>& item);
    void OnClickItem(const Ref<CaptainItemUI>& item);
    void ScrollTo(int idex);
    void ToLvUp();
    /// After a hire or a level: the top bar, the chosen card and the details.
    void ChangeState();
    /// Every card, and the details.
    void Refresh();
    void BackMain();

    std::vector<Ref<CaptainItemUI>> Items;
    Ref<CaptainItemUI> CurSelectedItem;
    Ref<CaptainItemUI> GuideItem;

private:
    REFLECT(CaptainsSceneMgr, Component, Fields(Scroll, Grid, CaptainItem, InfoUI, SelectIcon, Paid),
            Actions(ToLvUp, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Task<> IInitList();
    void InitList();
    void BuildItem(int index, const Shared<MyCaptain>& captain);
    Task<PaidOutcome> IHire();
    Task<PaidOutcome> IUpgrade();
    void OnHired();
    void OnUpgraded();

    Ref<ScrollView> Scroll;
    Ref<Node> Grid;
    Ref<Node> CaptainItem;
    Ref<CaptainInfoUI> InfoUI;
    Ref<Node> SelectIcon;
    Ref<PaidAction> Paid;
};
