/*
 * Becomes the shared instance and keeps its node alive, unless one is already set.
 */
#include "platform/plugin/GameCenterPlugin.h"

#include "engine/scene/Register.h"

REGISTER(GameCenterPlugin);

void GameCenterPlugin::OnCreate() {
    if (!instance) {
        instance = this;
        GetNode()->KeepAlive();
    }
}
