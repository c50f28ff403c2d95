#pragma once

#include "data/records/MyCard.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Text;

/// One reward card of a chest's opening, as a model: what it shows, its glow while it stands alone in the middle,
/// and the turn with which it comes into the summary.
class CardMgr : public Component {
public:
    void Init(MyCard card);

    /// Turns the card to face the player after `delayTime` seconds.
    void StartRotation(float delayTime);

    /// Shown alone in the middle, with its glow.
    bool IsBig = false;
    /// Its turn into the summary is under way.
    bool IsAnimationing = false;

    Ref<Node> Light1;

private:
    REFLECT(CardMgr, Component, Fields(Light1, Num), Optional(Light2, Icon, NameText1, NameText2, UpIcon, SkillIcon));

    void OnEnable() override;
    Task<> IRotation(float delayTime);

    void ShowCaptainPart(const MyCard& card);
    void ShowShipPart(const MyCard& card);

    Ref<Node> Light2;
    Ref<Image> Icon;
    Ref<LanguageLabel> NameText1;
    Ref<LanguageLabel> NameText2;
    Ref<Text> Num;
    Ref<Node> UpIcon;
    Ref<Image> SkillIcon;
};
