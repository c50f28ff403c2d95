#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Lowers a dialog's frame into the middle of the room below the top bar, further where its title ribbon would still
/// lie over the bar, and further where it stands over another dialog until its top is well below that one's, as far as
/// the screen allows, once its opener has filled it: many frames take their height from what
/// Init puts in them, which comes after the dialog has been placed in its layer. The close button of the dialog behind
/// hides while this one stands in front of it, since the two would stand side by side; the back key and this dialog's
/// own button close the front one first.
///
/// Over a panel of buttons, such as the main panel, the frame moves on until its close button lies on none of them,
/// where a tap meant for closing would open something else: lower, past the row of round buttons, or where the screen
/// has no room below, aside, past a widget of the side column. It keeps doing so while it stands, since the panel may
/// show a button later, an offer fetched after the login. While another dialog stands in front of it, its close
/// button is hidden, so it goes back up, giving the front one room to keep this one's title in view.
class DialogDrop : public Component {
public:
    /// Lowers that frame in its layer at the end of this frame's steps, before it is first drawn. The top bar is as
    /// high as given, 0 where it is hidden; the panel behind is the one whose buttons the close button keeps clear of.
    void Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind = nullptr,
               const Ref<Node>& panel = nullptr);

    /// Another dialog stands in front: the frame goes back to where it stood before it cleared the panel's buttons.
    void Cover();
    /// The dialog in front has gone: the frame clears the panel's buttons again.
    void Uncover();

private:
    REFLECT(DialogDrop, Component);

    void OnAfterFrame() override;
    void OnDestroy() override;
    void HideCloseBehind();
    /// The drop that takes the frame below the top bar with what stands on its top edge.
    float BelowTopBar() const;
    /// Moves the frame, within the room below and beside it, until its close button covers none of the panel's
    /// shown buttons.
    void ClearPanelButtons();
    void MoveBy(Vec2 offset);

    Ref<Rect> Frame;
    Ref<Rect> Layer;
    /// The frame of the dialog behind, whose title stays in view above this one.
    Ref<Rect> Behind;
    float TopBar = 0;
    Ref<Node> Panel;
    bool IsLowered = false;
    bool IsCovered = false;
    /// How far the frame has moved to clear the panel's buttons.
    Vec2 Cleared{0};
    /// The drop of the dialog behind, which stands back up while this one stands in front of it.
    Ref<DialogDrop> CoveredDrop;
    /// The close button of the dialog behind, hidden while this one stands in front of it.
    Ref<Node> HiddenClose;
};
