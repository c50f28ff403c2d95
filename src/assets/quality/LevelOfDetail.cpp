/*
 * Runs one repeating check while enabled, which asks the derived class for a level and has it
 * shown.
 */
#include "assets/quality/LevelOfDetail.h"

#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(LevelOfDetail);

void LevelOfDetail::OnEnable() {
    // Enabling again must not leave two checks running.
    checking.Stop();
    checking = Start(ICheck());
}

Task<> LevelOfDetail::ICheck() {
    co_await NextFrame();
    // Empty at first, so the first look with a camera always calls Show.
    std::optional<int> shown;
    while (Enabled()) {
        if (const Ref<Camera> camera = Camera::Main()) {
            const float distance = Distance(GetNode()->Position(), camera->GetNode()->Position());
            const int level = distance < MaxViewDistance ? LevelAt(distance) : Hidden;
            if (std::exchange(shown, level) != level) {
                Show(level);
            }
        }
        co_await Seconds(Interval);
    }
}
