/*
 * Draws the helm's course ahead of the own ship. After each frame the line follows the ship, has
 * its start moved to the bow and gets new points from Direct; it is hidden while the ship is
 * missing, dead or not moving.
 */
#include "battle/effects/ShipDirectLine.h"

#include "battle/flow/PVPMgr.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Register.h"

REGISTER(ShipDirectLine);

void ShipDirectLine::OnCreate() {
    Ins = this;
}

void ShipDirectLine::OnAfterFrame() {
    const Ref<ShipControl> ship = PVPMgr::Ins ? PVPMgr::Ins->MyShipControl : nullptr;
    const bool shows = ship && ship->Moving() && !ship->Die;
    LR->GetNode()->SetActive(shows);
    if (shows) {
        GetNode()->SetPosition(ship->Position());
        GetNode()->SetRotation(ship->GetNode()->Rotation());
        StartAtBow(*ship);
        LR->Points = Points();
        LR->OwnMaterial()->SetTextureOffset({-Wrap(Time::Now(), 1), 0});
    }
}

void ShipDirectLine::StartAtBow(const ShipControl& ship) {
    const Node& stem = *ship.Nodes.HornsPoint;
    // Projecting on the forward axis gives the stem's distance ahead whatever the heading: with
    // the stem 12 ahead, the line starts at 13.
    const float bow = glm::dot(stem.Position() - ship.Position(), ship.GetNode()->Forward());
    Vec3 start = LR->GetNode()->LocalPosition();
    start.z = bow + BowGap;
    LR->GetNode()->SetLocalPosition(start);
}

std::vector<Vec3> ShipDirectLine::Points() const {
    if (Direct == 0) {
        return {{0, 0, 0}, {0, R, 0}};
    }
    const float side = Direct > 0 ? 1 : -1;
    std::vector<Vec3> points;
    for (int point = 0; point < PointCount; ++point) {
        // Dividing by PointCount stops the arc short of a quarter turn: with 10 points the last
        // lies at 81 degrees, which for an R of 30 is about 25.3 to the side and 29.6 ahead.
        const float angle = Pi / 2 * static_cast<float>(point) / static_cast<float>(PointCount);
        points.emplace_back(side * R * (1 - std::cos(angle)), R * std::sin(angle), 0);
    }
    return points;
}
