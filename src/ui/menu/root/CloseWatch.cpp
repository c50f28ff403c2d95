/*
 * Runs a stored callback when the screen it was attached to is destroyed, unless the scene is
 * being left.
 */
#include "ui/menu/root/CloseWatch.h"

#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(CloseWatch);

void CloseWatch::Add(const Ref<Node>& screen, Callback<> onClosed) {
    screen->Add<CloseWatch>()->closed = std::move(onClosed);
}

void CloseWatch::OnDestroy() {
    if (!Scenes::IsLeaving()) {
        closed();
    }
}
