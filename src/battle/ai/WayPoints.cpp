/*
 * Gathers way points from the children of a map node and offers them through the static `Ins` of
 * each manager, which the component created last takes over. Most lists are filled on creation;
 * `AIMgrPVE` stays empty until `Init` is called.
 */
#include "battle/ai/WayPoints.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

REGISTER(TeamWayPoints);
REGISTER(AIMgr);
REGISTER(HuSongAIMgr);
REGISTER(DeathMatchAIMgr);
REGISTER(AIMgrPVE);
REGISTER(AINode);

namespace {

/// Higher than any island.
constexpr float SkyHeight = 1000;

bool IsOnLand(const Ref<Node>& point) {
    // The ray ends at the point's own height, so ground beneath the point does not count.
    return Physics::Raycast(point->Position() + Axis::Up * SkyHeight, -Axis::Up, SkyHeight, {"Obstacle"}).has_value();
}

} // namespace

void TeamWayPoints::OnCreate() {
    for (const Ref<Node>& point : GetNode()->Children()) {
        // Only the first character decides, so "12" belongs to team 1. Other names are skipped.
        if (point->Name().starts_with('1')) {
            Points[0].push_back(point);
        } else if (point->Name().starts_with('2')) {
            Points[1].push_back(point);
        }
    }
}

std::vector<Ref<Node>> TeamWayPoints::OfBothTeams() const {
    std::vector<Ref<Node>> all = Points[0];
    all.insert(all.end(), Points[1].begin(), Points[1].end());
    return all;
}

void AIMgr::OnCreate() {
    Ins = this;
    TeamWayPoints::OnCreate();
}

void HuSongAIMgr::OnCreate() {
    Ins = this;
    TeamWayPoints::OnCreate();
}

void DeathMatchAIMgr::OnCreate() {
    Ins = this;
    Points = GetNode()->Children();
}

void AIMgrPVE::OnCreate() {
    Ins = this;
}

void AIMgrPVE::Init() {
    Points = GetNode()->Children();
    std::erase_if(Points, IsOnLand);
}
