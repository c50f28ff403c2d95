#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/ui/controls/Control.h"

/// Acts when it is tapped. It plays no sound: what it does decides which one fits.
class Button : public Control {
public:
    /// Drops all that it did so far, the template's action too.
    void SetOnlyAction(Callback<> action);

    ActionCall Click;
    Signal<> Clicked;

    void OnTap(const Pointer& pointer) override;

private:
    REFLECT(Button, Control, Fields(Click));
};
