/*
 * Enters each battle mode in turn and checks that its map leaves ships room wherever they have to
 * go. The places are gathered from the battle's own data, the scene and the settings, and each is
 * probed with a sphere. Afterwards a picture is taken from a set view and its draw calls are
 * counted.
 */
#include "battle/ai/WayPoints.h"
#include "battle/camera/CameraCenter.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

constexpr float SeaRoom = 25;
constexpr int MostDrawCalls = 150;

// The item points of the death match settings are added whatever the mode is, so every map has to
// keep them clear. Their x and z come from two parallel lists read at the same index.
std::vector<Vec3> PlacesThatShipsMustReach() {
    std::vector<Vec3> places;
    const BattleInfo& battle = *BattleInfo::Ins;
    for (const auto* stage : {&battle.BirthPos, &battle.BirthPos2}) {
        for (const auto& [team, slots] : *stage) {
            for (const auto& [slot, place] : slots) {
                places.push_back(place);
            }
        }
    }
    for (const auto& [id, producer] : battle.FlagProducers) {
        places.emplace_back(producer.x(), 0, producer.z());
    }
    for (const Ref<AINode>& point : Scenes::FindAll<AINode>()) {
        places.push_back(point->GetNode()->Position());
    }
    const auto items = CfgMgr::Settings<Config::death_match_config>();
    for (int index = 0; index < items->item_point_num(); ++index) {
        places.emplace_back(Entry(items->item_point_x(), index), 0, Entry(items->item_point_z(), index));
    }
    return places;
}

class ModeMap : public testing::TestWithParam<int> {};

TEST_P(ModeMap, HasOpenWaterWhereverShipsMustGo) {
    BattleRig rig;
    rig.EnterBattle({.Mode = GetParam()});
    EXPECT_EQ(PVPMgr::Ins->Ships.size(), BattleInfo::Ins->Players.size());
    for (const Vec3& place : PlacesThatShipsMustReach()) {
        EXPECT_FALSE(Physics::AnyInSphere(place, SeaRoom, {"Obstacle", "Edge"})) << place.x << " " << place.z;
    }

    rig.RunFor(16);
    // Ship and camera are set by hand so that the picture and the draw calls are measured from the
    // same view on each run.
    rig.Place(rig.Own(), GetParam() == ModeNumber::Escort ? Vec3(-25, 0, -445) : Vec3(-20, 0, -190), 30);
    CameraCenter::Ins->GetNode()->SetRotation(FromYaw(10));
    rig.RunFor(3);
    rig.Shoot(fmt::format("maps/mode{}", GetParam()));
    EXPECT_LE(Graphics::Statistics().DrawCalls, MostDrawCalls);
}

// The range excludes its end, so modes 1 to 7 are played.
INSTANTIATE_TEST_SUITE_P(EveryMode, ModeMap, testing::Range(1, 8));

} // namespace
