#pragma once

#include "engine/scene/Node.h"

class RecycledList;

/// The coatings that a ship can wear for a time, one cell each and an empty cell after them.
class ShipCoatingListUI : public Component {
public:
    static inline Ref<ShipCoatingListUI> Ins;

    void Init(int shipId);
    void RefreshList();
    void OnClickItem(int index);

    int ShipId = 0;
    int CurSelectedIndex = 0;

private:
    REFLECT(ShipCoatingListUI, Component, Fields(ListView));

    void OnCreate() override;
    void OnEnable() override;

    Ref<RecycledList> ListView;
};
