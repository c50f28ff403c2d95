#pragma once

#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "engine/render/Camera.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/Rig.h"
#include "ui/battle/ships/ShipUIControl.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

/// The players whose names over their ships lie in that rectangle of the screen, in pixels: only those drawn there,
/// or also those that give way to what covers them.
inline std::vector<std::string> LabelsIn(const Bounds& area, bool isDrawnOnly) {
    std::vector<std::string> names;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        const Ref<ShipUIControl> label = ship ? ship->Nodes.ShipTopPoint->GetBelow<ShipUIControl>() : nullptr;
        if (label && label->GetNode()->ActiveInScene() && (label->GetColorA() > 0 || !isDrawnOnly) &&
            !label->ScreenArea().Intersection(area).IsEmpty()) {
            names.push_back(ship->Info()->Name);
        }
    }
    return names;
}

inline std::vector<std::string> LabelsDrawnIn(const Bounds& area) {
    return LabelsIn(area, true);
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

/// Roughly where the own ship is drawn, in pixels: from its waterline up to its masthead, and a quarter of that height
/// to each side, which is about as wide as a hull seen from the camera behind it.
inline Bounds OwnShipOnScreen() {
    const ShipControl& ship = *PVPMgr::Ins->MyShipControl;
    const Camera& camera = *Camera::Main();
    const Vec2 waterline = Vec2(camera.WorldToScreen(ship.GetNode()->Position()));
    const Vec2 masthead = Vec2(camera.WorldToScreen(ship.Nodes.ShipTopPoint->Position()));
    const float halfWidth = std::abs(masthead.y - waterline.y) / 4;
    return {glm::min(waterline, masthead) - Vec2(halfWidth, 0), glm::max(waterline, masthead) + Vec2(halfWidth, 0)};
}
