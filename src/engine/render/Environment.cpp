/*
 * Keeps the running environments in the order of enabling, so that disabling the latest brings
 * back the one before it, and works out how thick the fog is at a distance.
 */
#include "engine/render/Environment.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"

#include <algorithm>

REGISTER(Environment);

namespace {

std::vector<Environment*> runningEnvironments;

} // namespace

Environment& Environment::Current() {
    // Never deleted, so the reference stays good even while the program shuts down.
    static Environment& plain = *new Environment;
    return runningEnvironments.empty() ? plain : *runningEnvironments.back();
}

float Environment::FogAt(float distance) const {
    switch (Fog) {
    case FogKind::Off:
        return 0;
    case FogKind::Linear:
        // With fog from 300 to 2000, a distance of 1150 gives 850 / 1700 = 0.5.
        return std::clamp((distance - FogStart) * SafeDivide(1, FogEnd - FogStart), 0.0f, 1.0f);
    case FogKind::Exponential: {
        const float thickness = std::max(distance, 0.0f) * FogDensity;
        // Comes close to 1 - exp(-thickness) without calling exp: a thickness of 1 gives 1 - 1 /
        // 2.75 = 0.636, against 0.632.
        return 1 - 1 / (1 + thickness * (1 + thickness * 0.75f));
    }
    }
    return 0;
}

void Environment::OnEnable() {
    runningEnvironments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(runningEnvironments, this);
}
