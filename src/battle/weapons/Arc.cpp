/*
 * Solves a lobbed flight once at the launch, then places the shot by elapsed time alone. Height
 * never depends on the moving aim, only the track across the sea does.
 */
#include "battle/weapons/Arc.h"

#include "engine/core/maths/Random.h"

namespace {

constexpr float ShortestFlight = 0.1f;
constexpr float GravityVariation = 0.05f;
constexpr float SunkHeight = -1;

} // namespace

void Arc::Launch(Node& shot, Vec3 start, Vec3 aim, float shotSpeed, float gravity, float delay) {
    startPos = start;
    speed = shotSpeed;
    g = gravity * Random::Range(1 - GravityVariation, 1 + GravityVariation);
    t = 0;
    dur = std::max(ShortestFlight, SafeDivide(Distance(start, aim), speed) - delay);
    // Solved so that the height equals `aim.y` when `t` reaches `dur`. A level shot with `g` 29.4
    // and 2 seconds to fly starts upwards at 29.4.
    ySpeed = (aim.y - start.y + g * dur * dur / 2) / dur;
    shot.SetPosition(start);
    shot.LookAt(aim);
}

void Arc::Advance(Node& shot, Vec3 aim, float seconds) {
    t += seconds;
    Vec3 next = HasArrived() ? shot.Position() + shot.Forward() * (speed * seconds) : Lerp(startPos, aim, t / dur);
    next.y = startPos.y + ySpeed * t - g * t * t / 2;
    if (next != shot.Position()) {
        shot.LookAt(next);
        shot.SetPosition(next);
    }
}

bool Arc::HasSunk(const Node& shot) const {
    return HasArrived() && shot.Position().y <= SunkHeight;
}
