#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;
class Text;

/// One entry of the damage feed: a weapon, and a number that counts up to what it has dealt.
class DamageUI : public Component {
public:
    /// It removes itself after `dur` seconds.
    void Init(const Shared<Sprite>& icon, int damage, float dur);
    void AddNum(int damage);

    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECT(DamageUI, Component, Fields(Img, DamageText));

    Ref<Image> Img;
    Ref<Text> DamageText;

    int Damage = 0;
    float Dur = 0;
    float age = 0;
};
