#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/widgets/PaidOutcome.h"

#include <functional>

class PaidAction;
class Rect;
class ScrollView;
class ShipInfoUI;
class ShipItemUI;
class Sprite;
struct MyShip;

/// The ships scene: every ship of the fleet as a column of rows, built ones first, and beside it the chosen ship with
/// the one panel that fits its state. It builds, upgrades modules, raises the ship a level and offers its daily parts.
/// Every step here is tested and priced at the ship's level.
class ShipsSceneMgr : public Component {
public:
    static inline Ref<ShipsSceneMgr> Ins;

    static constexpr float DIS_ITEM_ITEM = 12;
    static constexpr float DIS_TOP = 40;
    static constexpr float DIS_BOTTOM = 20;

    void Refresh();
    void Reload();
    void OnClickItem(const Ref<ShipItemUI>& item);
    void ChangeSelectItem(const Ref<ShipItemUI>& item);
    /// After a request that succeeded: 0 after a build or a ship upgrade, else the module upgraded.
    void ChangeState(int index);

    void Build();
    void UpgradeModule(int index);
    void UpgradeShip();
    /// The day's parts of the chosen ship.
    void BuyParts();
    void BackMain();

    std::vector<Shared<MyShip>> Ships;
    std::vector<Ref<ShipItemUI>> Items;
    Ref<ShipItemUI> CurSelectedItem;
    Ref<ShipItemUI> GuideItem;
    Ref<ShipInfoUI> InfoUI;

    std::vector<Shared<Sprite>> QualitySpr;
    Shared<Sprite> StateLockedSpr;
    Shared<Sprite> StateUnLockSpr;
    Shared<Sprite> StateBuildSpr;
    Shared<Sprite> StateUpSpr;

private:
    REFLECT(ShipsSceneMgr, Component,
            Fields(Scroll, ScrollViewContent, ShipItem, InfoUI, QualitySpr, StateLockedSpr, StateUnLockSpr,
                   StateBuildSpr, StateUpSpr, SelectIcon, Paid),
            Actions(Build, UpgradeModule, UpgradeShip, BuyParts, BackMain));

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitList();
    void ScrollTo(int idex);
    void OnMsgNotice(const Msg::Notice& notice);
    /// The guide points at the first module that is not done, or at the ship's upgrade.
    void CheckGuidStep(const MyShip& ship, int nowStep);
    void Pay(int gold, std::function<Task<PaidOutcome>()> send, Callback<> onSuccess);
    const MyShip& Selected() const;

    Task<> IPlayBirdSound();
    Task<PaidOutcome> IBuild();
    Task<PaidOutcome> IUpgradeModule();
    Task<PaidOutcome> IUpgradeShip();
    void OnBuilt();
    void OnModuleUpgraded();
    void OnShipUpgraded();

    Ref<ScrollView> Scroll;
    Ref<Rect> ScrollViewContent;
    Ref<Node> ShipItem;
    Ref<Node> SelectIcon;
    Ref<PaidAction> Paid;
    int upgrading = 0; ///< The module of the upgrade under way.
};
