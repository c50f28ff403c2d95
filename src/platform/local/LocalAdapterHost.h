#pragma once

#include "engine/scene/Component.h"

/// Gives the local stand-in of the platform's adapter its folders, and draws its panels. With another adapter it does
/// nothing. It has to be created before the publisher's plug-in starts.
class LocalAdapterHost : public Component {
private:
    REFLECT(LocalAdapterHost, Component);

    void OnCreate() override;
};
