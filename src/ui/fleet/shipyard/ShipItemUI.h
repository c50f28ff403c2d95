#pragma once

#include "config/Row.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Image;
class LanguageLabel;
class ShipsSceneMgr;
class Text;
struct MyShip;

/// A row of the ships scene: the ship's picture on its quality, its level, rating and sub weapon, and a badge that
/// says whether it is locked, can be built or has a step ready. A new ship that is not built glows.
class ShipItemUI : public Component {
public:
    enum RowState { Locked = 1, Unbuilt, Built };

    /// Binds the row to that ship of the open scene.
    void Init(int index);
    void ChangeState();
    /// A step is ready: the level is below the last of the costs, and the modules are done or one has its parts.
    bool CheckPicesEnough() const;
    /// Every kind has the parts for building.
    bool CheckCanBuild() const;
    void ResetLvTextPos();
    void OnClick();

    Ref<ShipsSceneMgr> Mgr;
    Shared<MyShip> ship;
    Row<Config::ships> Rd;
    int State = Locked;

    Ref<Image> ShipIcon;
    Ref<Text> PRText;
    Ref<Image> SubGunIcon;

private:
    REFLECT(ShipItemUI, Component, Fields(Bg, StateIcon, ShipIcon, LVValue, LVText, PRText, SubGunIcon, NewTag, Light),
            Actions(OnClick));

    void OnCreate() override;
    void OnDestroy() override;
    void ShowBadge();
    void ShowNewTag();

    Ref<Image> Bg;
    Ref<Image> StateIcon;
    Ref<Text> LVValue;
    Ref<LanguageLabel> LVText;
    Ref<Node> NewTag;
    Ref<Image> Light;
    Tween LightAnim;
};
