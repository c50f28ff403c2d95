#pragma once

#include "engine/ui/controls/RecycledList.h"

class Image;

/// The button that switches the final mode's ranking to one ship.
class PveFmRankBtnItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClick();

private:
    REFLECT(PveFmRankBtnItemUI, Component, Fields(ShipIcon, SelectIcon), Actions(OnClick));

    Ref<Image> ShipIcon;
    Ref<Node> SelectIcon;
    int Index = 0;
};
