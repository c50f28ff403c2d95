/*
 * Takes one hold on construction and returns it once, since `Release` empties `held` before
 * letting go.
 */
#include "ui/common/LoadingGuard.h"

LoadingGuard::LoadingGuard(Ref<LoadingUI> overlay) : held(std::move(overlay)) {
    if (held) {
        held->AddHolds(1);
    }
}

void LoadingGuard::Release() {
    if (const Ref<LoadingUI> overlay = std::exchange(held, nullptr)) {
        overlay->AddHolds(-1);
    }
}
