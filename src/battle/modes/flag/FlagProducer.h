#pragma once

#include "engine/scene/Node.h"

/// Tells the server where flags may appear: at its children "1", "2" ...
class FlagProducer : public Component {
    REFLECT(FlagProducer, Component);

    void OnStart() override;
};
