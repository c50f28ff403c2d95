#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

/// Tells whoever opened a screen that it has gone, after the screen's own OnDestroy. It keeps quiet when the whole
/// scene goes.
class CloseWatch : public Component {
public:
    static void Add(const Ref<Node>& screen, Callback<> onClosed);

private:
    REFLECT(CloseWatch, Component);

    void OnDestroy() override;

    Callback<> closed;
};
