#pragma once

#include "engine/scene/Node.h"

class BattleItemUI;

/// Shows the timer of each item for as long as its effect lasts.
class BattleItemMgr : public Component {
public:
    void OnFrame() override;

private:
    REFLECT(BattleItemMgr, Component, Fields(Items));

    std::vector<Ref<BattleItemUI>> Items;
};
