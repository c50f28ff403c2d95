#pragma once

#include "engine/scene/Node.h"

/// The small panel that offers a screen broadcast; a tap puts it away unless a broadcast is about to start.
class ReplayKitUIMgr2 : public Component {
public:
    void Onclick();

private:
    REFLECT(ReplayKitUIMgr2, Component, Actions(Onclick));
};
