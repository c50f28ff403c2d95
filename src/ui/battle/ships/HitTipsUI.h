#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class AlphaGroup;
class Image;
class Sprite;
class Text;

/// The number that pops up over something that is hit. Hits in quick succession step through a few places.
class HitTipsUI : public Component {
public:
    /// `point` is that of the victim's top on the screen.
    void Show(int damage, Vec2 point, bool isCrit);
    /// Keeps it at its place beside that point.
    void Follow(Vec2 point);
    void Hide();

    /// The numbers shown since it was last hidden.
    int GetNum() const { return Num; }

private:
    REFLECT(HitTipsUI, Component, Fields(Damage, Bg, Group, Spr1, Spr2));

    Task<> IShowTips(bool isCrit);
    /// Each pair runs from x to y.
    Task<> IPhase(Vec2 scale, Vec2 alpha);

    Ref<Text> Damage;
    Ref<Image> Bg;
    Ref<AlphaGroup> Group;
    /// Behind a critical hit, and behind any other.
    Shared<Sprite> Spr1;
    Shared<Sprite> Spr2;

    int Num = 0;
    TaskHandle popping;
};
