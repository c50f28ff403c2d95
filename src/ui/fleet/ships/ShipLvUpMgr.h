#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <array>

class AlphaGroup;
class Image;
class ShipItemUI;
class Sprite;
class Text;
struct MyShip;

/// The short celebration of a ship's new level or grade: its four statistics count up from their old values with a
/// pulse and a tick each, and the dialog fades. Its template starts it once shown; the callback runs when it goes.
class ShipLvUpMgr : public Component {
public:
    /// The ship holds its new level already.
    void InitByLvUp(const MyShip& ship, int newLv, Callback<> cb);
    /// The ship holds its new grade already.
    void InitByGradeUp(const MyShip& ship, int newGrade, Callback<> cb);

    /// From a row of the ships scene, whose ship holds its new level already. The values go by level alone.
    void Init(const Shared<Sprite>& SubSpr, const Shared<Sprite>& BgSpr, const ShipItemUI& item);

    void BeginLvUpAnim();
    /// The numbers are counted by `BeginLvUpAnim`; a template may still call this.
    void BeginTextAnim() {}
    void EndAnim();

    int NewLv = 0;
    std::array<int, 4> NewValues{};

private:
    REFLECT(ShipLvUpMgr, Component, Fields(Icon, Bgs, SubIcon, Values, BgSprs),
            Actions(BeginLvUpAnim, BeginTextAnim, EndAnim), Requires(AlphaGroup));

    void OnDestroy() override;
    void ShowShip(const MyShip& ship);
    Task<> IPlayerSound();

    Ref<Image> Icon;
    std::vector<Ref<Image>> Bgs;
    Ref<Image> SubIcon;
    std::vector<Ref<Text>> Values;
    std::vector<Shared<Sprite>> BgSprs;
    Callback<> EndCallback;
    Ref<Node> LvUpAnim;
    bool ended = false;
};
