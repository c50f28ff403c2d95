#pragma once

#include "engine/scene/Node.h"

class Button;
class LanguageLabel;

/// One of the thirty slots of a crew form: locked, opening at a level, opening for gems, open and empty, or holding
/// a card.
class CrewCardBtnUI : public Component {
public:
    enum SlotState { Locked = 1, OpensByLevel, OpensForGems, Empty, Holds };

    /// `index` from 1 to 30; `nextLvOpenType` is the group whose next slot opens by level.
    void Init(int index, int nextLvOpenType);
    void InitState(int state);
    int CrewId() const { return crewId; }
    void SetCrewId(int value);
    void Onclick();

    int NeedDiamond = 0;
    int State = Locked;
    int Group = 1; ///< The colour, 1 to 3.
    int Index = 0;

private:
    REFLECT(CrewCardBtnUI, Component, Fields(EmptyPanel, Mask, UnlockLv, UnlockLvText, UnlockDiamond, LockIcon, Icon),
            Actions(Onclick));

    /// The card's picture is drawn for lists, larger than a slot.
    void FitCard();

    Ref<Node> EmptyPanel;
    Ref<Node> Mask;
    Ref<Node> UnlockLv;
    Ref<LanguageLabel> UnlockLvText;
    Ref<Node> UnlockDiamond;
    Ref<Node> LockIcon;
    Ref<Node> Icon;
    Ref<Node> CrewObj;
    int crewId = 0;
};
