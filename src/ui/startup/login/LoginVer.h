#pragma once

#include "engine/scene/Node.h"

/// Shows the app's version in the label of its node.
class LoginVer : public Component {
private:
    REFLECT(LoginVer, Component);

    void OnStart() override;
};
