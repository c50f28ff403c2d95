#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class AlphaGroup;
class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The reveal's fade: the group shows at `alpha`, and the outline of its text comes in over the second half only, so
/// that a half-shown text carries no dark rim.
void SetRevealAlpha(AlphaGroup& group, Text& outlined, float alpha);

/// One card that a recruit has just brought: it swells in with a glow, and a high one turns a second glow and sounds
/// its own fanfare.
class CrewGetCardPosUI : public Component {
public:
    void Init(int id);
    void Show(float delayTime);

    bool isBest = false;

private:
    REFLECT(CrewGetCardPosUI, Component, Fields(Light1, Light2, LightSpr1, LightSpr2, Name, CardPos, BestNameColor),
            Requires(AlphaGroup));

    void OnDestroy() override;

    Ref<Image> Light1;
    Ref<Image> Light2;
    Shared<Sprite> LightSpr1;
    Shared<Sprite> LightSpr2;
    Ref<LanguageLabel> Name;
    Ref<Node> CardPos;
    Color BestNameColor;
};
