#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class ClipPlayer;
class Image;
class Rect;
class ShipControl;
class Sprite;

/// A bar of hit points, marked off in equal amounts, with a shield bar. Its owner writes the values every frame, and
/// the fills slide after them.
class HPSlider : public Component {
public:
    int MaxHP() const { return maxHP; }
    /// Makes the marks anew.
    void SetMaxHP(int value);

    /// Takes the maximum, the hit points and the kind of shield from that ship.
    void Init(const ShipControl& ship);
    /// Takes the hit points and the shield of this moment.
    void Follow(const ShipControl& ship);

    int CurHP = 0;
    float CurShieldHP = 0;
    float maxShieldHP = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;

protected:
    virtual float HPShare() const;

private:
    REFLECT(HPSlider, Component, Fields(Front, Split, ShieldProgress, Bg, BgSpr1, BgSpr2, color1, color2),
            Optional(HeartIcon));

    void SetSplits();
    void UpdateShield();
    Task<> FollowHP();
    static Task<> ISlide(Ref<Image> bar, float to);

    Ref<Image> Front;
    /// The hidden template of a mark.
    Ref<Rect> Split;
    Ref<Image> ShieldProgress;
    Ref<ClipPlayer> HeartIcon;
    Ref<Image> Bg;
    /// Without a shield, and with one.
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    /// Of a shield with hit points, and of a counter shield.
    Color color1;
    Color color2;

    std::vector<Ref<Node>> Splits;
    int maxHP = 0;
    int lastHP = 0;
    float LastShieldHP = 0;
    TaskHandle hpSlide;
    TaskHandle shieldSlide;
};
