/*
 * Compares the quality level with the last one applied in each frame, and calls Apply when they
 * differ.
 */
#include "assets/quality/QualityFollower.h"

#include "engine/render/Quality.h"
#include "engine/scene/Register.h"

REGISTER(QualityFollower);

void QualityFollower::OnStart() {
    qlv = Quality::Level();
    Apply(qlv);
}

void QualityFollower::OnFrame() {
    if (std::exchange(qlv, Quality::Level()) != Quality::Level()) {
        Apply(qlv);
    }
}
