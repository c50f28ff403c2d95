/*
 * Plays the fleet screens' background sounds.
 */
#include "ui/fleet/FleetAmbience.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Node.h"

namespace FleetAmbience {

void StartLoop(std::string_view loop) {
    // A loop that already plays is left running, so changing screens doesn't restart it.
    if (!Audio::IsPlaying(loop)) {
        Audio::Play(loop);
    }
}

Task<> IBirds() {
    // Whole seconds from 0 to 5, as the upper bound is left out.
    co_await Seconds(static_cast<float>(Random::Range(0, 6)));
    while (true) {
        Audio::Play(SoundMgr::BirdSound);
        co_await Seconds(static_cast<float>(Random::Range(10, 16)));
    }
}

} // namespace FleetAmbience
