#pragma once

#include "engine/scene/Node.h"

/// Warns while the battle link's round trips have been slow for a while.
class NetStateUI : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECT(NetStateUI, Component, Fields(NetStateContent));

    Ref<Node> NetStateContent;

    /// The seconds for which the link must be bad before the warning shows. Half as many good ones hide it.
    float NetStateChangeTime = 0;
    /// Milliseconds.
    float MaxNetDelay = 0;
    float NetStateTime = 0;
    bool isWarning = false;
};
