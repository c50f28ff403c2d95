#pragma once

#include "engine/scene/Component.h"

/// Starts the crash-report agent.
class KestrinMediater : public Component {
private:
    REFLECT(KestrinMediater, Component);

    void OnStart() override;
};
