#pragma once

#include "engine/scene/Node.h"

/// During a swap: the card in the slot beside the one picked to replace it.
class CrewCardCompareUI : public Component {
public:
    static inline Ref<CrewCardCompareUI> Ins;

    void Init(int crewId);
    void SetCard2(int crewId);

private:
    REFLECT(CrewCardCompareUI, Component, Fields(Card1, Card2, Tips));

    void OnCreate() override;
    /// A card without effects hides "Attr1" too.
    static void InitCard(const Ref<Node>& card, int crewId);

    Ref<Node> Card1;
    Ref<Node> Card2;
    Ref<Node> Tips;
};
