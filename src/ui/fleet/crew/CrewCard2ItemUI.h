#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class CrewCardItemUI;

/// A row of the dismissal's list: two cards side by side.
class CrewCard2ItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;

private:
    REFLECT(CrewCard2ItemUI, Component, Fields(Item1, Item2));

    Ref<CrewCardItemUI> Item1;
    Ref<CrewCardItemUI> Item2;
};
