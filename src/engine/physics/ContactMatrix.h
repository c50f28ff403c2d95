#pragma once

#include "engine/scene/Layers.h"

/// Which layers touch which. It is symmetric, and starts as the content file "contacts.xml" has it.
class ContactMatrix {
public:
    /// The layers whose shapes raise contacts with those of `layer`.
    static LayerMask Touching(Layer layer);

    /// Holds for the shapes that are enabled from now on.
    static void Allow(Layer first, Layer second);
};
