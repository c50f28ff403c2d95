#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class LanguageLabel;
class ShipModuleEntryUI;
struct MyShip;

/// The ship's arena is not reached yet: what opens it, and the parts gathered for building.
class ShipDetailStateLockUI : public Component {
public:
    void Refresh(const MyShip& ship);

private:
    REFLECT(ShipDetailStateLockUI, Component, Fields(UnlockText, Items));

    Ref<LanguageLabel> UnlockText;
    std::vector<Ref<ShipModuleEntryUI>> Items;
};
