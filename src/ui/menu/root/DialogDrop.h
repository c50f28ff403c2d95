#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Lowers a dialog's frame into the middle of the room below the top bar, further where its title ribbon would still
/// lie over the bar, and further where it stands over another dialog until its top is well below that one's, as far as
/// the screen allows, once its opener has filled it: many frames take their height from what
/// Init puts in them, which comes after the dialog has been placed in its layer. The close button of the dialog behind
/// hides while this one stands in front of it, since the two would stand side by side; the back key and this dialog's
/// own button close the front one first.
class DialogDrop : public Component {
public:
    /// Lowers that frame in its layer at the end of this frame's steps, before it is first drawn. The top bar is as
    /// high as given, 0 where it is hidden.
    void Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind = nullptr);

private:
    REFLECT(DialogDrop, Component);

    void OnAfterFrame() override;
    void OnDestroy() override;
    void HideCloseBehind();
    /// The drop that takes the frame below the top bar with what stands on its top edge.
    float BelowTopBar() const;

    Ref<Rect> Frame;
    Ref<Rect> Layer;
    /// The frame of the dialog behind, whose title stays in view above this one.
    Ref<Rect> Behind;
    float TopBar = 0;
    /// The close button of the dialog behind, hidden while this one stands in front of it.
    Ref<Node> HiddenClose;
};
