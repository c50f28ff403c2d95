#pragma once

#include "engine/scene/Node.h"

/// The info icon of a chest dialog: a tap pops the drop-rate bubble beside it ("HelpBubble") in, or out again when it
/// stands open, through the dialog's `ShowTips(bool)`.
class ShowBoxDropRateMgr : public Component {
public:
    void OnClick();

private:
    REFLECT(ShowBoxDropRateMgr, Component, Actions(OnClick));
};
