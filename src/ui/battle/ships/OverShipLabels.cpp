/*
 * Keeps a shared list of the enabled panels, so that a marker can ask whether its rectangle of the
 * screen lies under one that shows.
 */
#include "ui/battle/ships/OverShipLabels.h"

#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/battle/ships/ScreenArea.h"

REGISTER(OverShipLabels);

bool OverShipLabels::AnyCovers(const Bounds& screenArea) {
    return std::ranges::any_of(running, [&](const Ref<OverShipLabels>& panel) {
        return panel && panel->IsSeen() && Overlap(ScreenAreaOf(*panel->Get<Rect>()), screenArea);
    });
}

void OverShipLabels::OnEnable() {
    running.emplace_back(this);
}

void OverShipLabels::OnDisable() {
    std::erase_if(running, [this](const Ref<OverShipLabels>& panel) { return !panel || panel.Get() == this; });
}

bool OverShipLabels::IsSeen() const {
    // A group fades all that is below it, so a single one at 0 on the way up is enough.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        if (const Ref<AlphaGroup> group = node->Get<AlphaGroup>(); group && group->Alpha <= 0) {
            return false;
        }
    }
    return true;
}
