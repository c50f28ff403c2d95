#pragma once

#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/Rig.h"
#include "ui/battle/ships/ShipUIControl.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

/// The players whose names over their ships are drawn in that rectangle of the screen, in pixels.
inline std::vector<std::string> LabelsDrawnIn(const Bounds& area) {
    std::vector<std::string> names;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        const Ref<ShipUIControl> label = ship ? ship->Nodes.ShipTopPoint->GetBelow<ShipUIControl>() : nullptr;
        if (label && label->GetNode()->ActiveInScene() && label->GetColorA() > 0 &&
            !label->ScreenArea().Intersection(area).IsEmpty()) {
            names.push_back(ship->Info()->Name);
        }
    }
    return names;
}

/// The players whose names are drawn over a shown line of the kill feed, with the line's place.
inline std::vector<std::string> LabelsOverTheKillFeed(const Rig& rig) {
    std::vector<std::string> found;
    for (const Ref<Node>& line : rig.FindAll("TopRight/RollViewUI/Kill")) {
        const Bounds drawn = OnScreen(line->Children().front());
        for (const std::string& name : LabelsDrawnIn(drawn)) {
            found.push_back(fmt::format("{} at ({}, {})", name, drawn.Min.x, drawn.Min.y));
        }
    }
    return found;
}
