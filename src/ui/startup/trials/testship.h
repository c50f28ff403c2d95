#pragma once

#include "engine/scene/Node.h"

/// A debugging aid without behaviour: it marks a ship in a trial scene.
class testship : public Component {
private:
    REFLECT(testship, Component);
};
