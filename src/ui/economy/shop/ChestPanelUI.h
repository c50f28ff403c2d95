#pragma once

#include "engine/scene/Node.h"

class ChestItemUI;
class Text;

/// The shop's panel of today's chests, three to a row, with the time to the next day's stock.
class ChestPanelUI : public Component {
public:
    void Init();
    /// Fills the rows again from the stock, after a purchase.
    void Refresh();

private:
    REFLECT(ChestPanelUI, Component, Fields(RemaingingTime, Rows, ChestItem));

    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> RemaingingTime;
    Ref<Node> Rows;
    Ref<Node> ChestItem;
};
