#pragma once

#include "engine/scene/Node.h"

/// Lays out the buffs that the server offers after a won level.
class PveChooseBuffMgr : public Component {
private:
    REFLECT(PveChooseBuffMgr, Component, Fields(Item, Panel));

    void OnCreate() override;

    Ref<Node> Item;
    Ref<Node> Panel;
};
