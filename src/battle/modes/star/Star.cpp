/*
 * Moves a star along two arcs, first from the map's launch point to its resting place and later to
 * the ship that catches it. IAppear steers the first arc itself, while ICatch leaves the second to
 * the inherited IFlyTo and IRideWith, which also destroys the node. Around these flights the code
 * switches the model and the effects.
 */
#include "battle/modes/star/Star.h"

#include "battle/ship/ShipControl.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(Star);

namespace {

constexpr float RestHeight = 10;
constexpr float LaunchTime = 2;
constexpr float LaunchGravity = 68.6f;
/// From the flash of its landing until it shows.
constexpr float AppearTime = 0.2f;
constexpr float RideTime = 2;

Vec3 LaunchPoint() {
    const auto layout = CfgMgr::Settings<Config::mode5_config>();
    return {Entry(layout->star_birth_pos_x(), GameData::MapID), RestHeight,
            Entry(layout->star_birth_pos_z(), GameData::MapID)};
}

} // namespace

void Star::Init(int x, int z) {
    Start(IAppear(LaunchPoint(), {x, RestHeight, z}));
}

void Star::BeCatche(const Ref<ShipControl>& ship) {
    // An arrival may still be under way. Left running, it would set the position against the new
    // flight and show starObj again after ICatch has hidden it.
    StopAllTasks();
    Start(ICatch(ship));
}

Task<> Star::IAppear(Vec3 from, Vec3 to) {
    GetNode()->SetPosition(from);
    flyFx->SetActive(true);
    for (float elapsed = 0; elapsed < LaunchTime; co_await NextFrame()) {
        // Capped at LaunchTime, so the last step has a ratio of exactly 1 and ends at the resting
        // place however long the frame was.
        elapsed = std::min(elapsed + Time::Delta(), LaunchTime);
        Vec3 position = Lerp(from, to, elapsed / LaunchTime);
        position.y = ThrowHeight(from.y, to.y, LaunchGravity, LaunchTime, elapsed);
        GetNode()->SetPosition(position);
    }
    flyFx->SetActive(false);
    appearFx->SetActive(true);
    co_await Seconds(AppearTime);
    starObj->SetActive(true);
}

Task<> Star::ICatch(Ref<ShipControl> ship) {
    starObj->SetActive(false);
    flyFx->SetActive(true);
    co_await IFlyTo(ship, RestHeight);
    flyFx->SetActive(false);
    catchFx->SetActive(true);
    co_await IRideWith(ship, RideTime);
}
