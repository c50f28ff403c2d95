#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Lowers a dialog's frame by a drop, as far as the screen allows, once its opener has filled it: many frames take
/// their height from what Init puts in them, which comes after the dialog has been placed in its layer.
class DialogDrop : public Component {
public:
    /// Lowers that frame in its layer at the end of this frame's steps, before it is first drawn.
    void Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float drop);

private:
    REFLECT(DialogDrop, Component);

    void OnAfterFrame() override;

    Ref<Rect> Frame;
    Ref<Rect> Layer;
    float Drop = 0;
};
