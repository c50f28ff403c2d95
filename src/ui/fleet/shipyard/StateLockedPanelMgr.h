#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class ShipItemUI;
class Text;

/// The ships scene's panel for a ship above the player's arena: the league that opens it, and what building costs.
class StateLockedPanelMgr : public Component {
public:
    void Refresh(const ShipItemUI& item);

private:
    REFLECT(StateLockedPanelMgr, Component, Fields(UnlockCondition, CostValue));

    Ref<LanguageLabel> UnlockCondition;
    Ref<Text> CostValue;
};
