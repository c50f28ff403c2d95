/*
 * Registers itself as the shared instance unless one is already set.
 */
#include "platform/plugin/GooglePlugin.h"

#include "engine/scene/Register.h"

REGISTER(GooglePlugin);

void GooglePlugin::OnCreate() {
    if (!instance) {
        instance = this;
    }
}
