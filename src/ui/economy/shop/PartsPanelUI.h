#pragma once

#include "engine/scene/Node.h"

class Text;

/// The shop's panel of the free gift chest and today's parts offers, three to a row, with the time to the next day's
/// stock.
class PartsPanelUI : public Component {
public:
    void Init();
    /// Fills the offers again from the stock; the gift chest is left alone.
    void Refresh();

private:
    REFLECT(PartsPanelUI, Component, Fields(RemaingingTime, Cells, PartItem, FreeBoxItem));

    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> RemaingingTime;
    Ref<Node> Cells;
    Ref<Node> PartItem;
    Ref<Node> FreeBoxItem;
};
