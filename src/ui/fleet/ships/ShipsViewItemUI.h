#pragma once

#include "config/Row.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class BondBadgeUI;
class Image;
class LanguageLabel;
class ShipGradeUI;
class Sprite;
class Text;
struct MyShip;

/// One ship of the ship list: quality, picture, level, rating, grade, sub weapon, bond and a badge that says whether
/// it is locked, can be built, or has an upgrade ready. A tap opens its details.
class ShipsViewItemUI : public Component {
public:
    enum CardState { Locked = 1, Unbuilt, Built };

    void Init(const Shared<MyShip>& ship);
    void ChangeState();
    void Onclick();

    /// Every kind has the parts for building.
    bool CheckCanBuild() const;
    /// A grade-up is ready, or a module has its parts.
    bool CheckPicesEnough() const;

    const Shared<MyShip>& Ship() const { return ship; }
    int State = Locked;

private:
    REFLECT(ShipsViewItemUI, Component,
            Fields(PrIcon, PrText, Unlock, UnlockScore, Icon, StateIcon, SubGunIcon, Bg, StateSpr, BgSprs, LvText,
                   NewTag, Grade, Bond),
            Actions(Onclick));

    void ShowLocked();
    void ShowBuilt();
    void ShowUnbuilt();

    Ref<Image> PrIcon;
    Ref<Text> PrText;
    Ref<Node> Unlock;
    Ref<Text> UnlockScore;
    Ref<Image> Icon;
    Ref<Image> StateIcon;
    Ref<Image> SubGunIcon;
    Ref<Image> Bg;
    /// Locked, parts short for building, can be built, upgrade ready.
    std::vector<Shared<Sprite>> StateSpr;
    /// By quality.
    std::vector<Shared<Sprite>> BgSprs;
    Ref<LanguageLabel> LvText;
    Ref<Node> NewTag;
    Ref<ShipGradeUI> Grade;
    Ref<BondBadgeUI> Bond;

    Shared<MyShip> ship;
    Row<Config::ships> Rd;
};
