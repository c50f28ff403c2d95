#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class Text;

/// The card in the chosen slot of a form, with the buttons that take it out or swap it.
class CrewRightCardDetailUI : public Component {
public:
    void Init(int id);
    void Btn1OnClick();
    void Btn2OnClick();
    void Back();

private:
    REFLECT(CrewRightCardDetailUI, Component, Fields(Name, AttrLabels, AttrValues, CardPos),
            Actions(Btn1OnClick, Btn2OnClick, Back));

    Ref<LanguageLabel> Name;
    std::vector<Ref<LanguageLabel>> AttrLabels;
    std::vector<Ref<Text>> AttrValues;
    Ref<Node> CardPos;
    Ref<Node> CardObj;
};
