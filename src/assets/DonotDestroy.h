#pragma once

#include "engine/scene/Component.h"

/// Keeps its node when scenes are switched.
class DonotDestroy : public Component {
private:
    REFLECT(DonotDestroy, Component);

    void OnCreate() override;
};
