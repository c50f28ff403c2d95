#pragma once

#include "engine/scene/Node.h"

/// The shop's panel of the monthly card, which holds its one item.
class VipPanelUI : public Component {
private:
    REFLECT(VipPanelUI, Component, Fields(Item));

    void OnCreate() override;

    /// The item's template.
    Ref<Node> Item;
};
