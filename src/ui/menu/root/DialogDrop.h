#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Lowers a dialog's frame into the middle of the room below the top bar, further where its title ribbon would still
/// lie over the bar, and further where it stands over another dialog until its top is well below that one's, as far as
/// the screen allows, once its opener has filled it: many frames take their height from what Init puts in them, which
/// comes after the dialog has been placed in its layer. A frame that grows later keeps its top edge where it was, and
/// grows downwards as far as the screen allows. The close button of the dialog behind hides while this one stands in
/// front of it, since the two would stand side by side; the back key and this dialog's own button close the front one
/// first.
///
/// Over a panel of buttons, such as the main panel, the frame moves on until its close button lies on none of them,
/// where a tap meant for closing would open something else: lower, past the row of round buttons, or where the screen
/// has no room below, aside, past a widget of the side column. It keeps doing so while it stands, since the panel may
/// show a button later, an offer fetched after the login.
///
/// While another dialog stands in front of it, its close button is hidden, so it stands back up as high as its title
/// allows, giving the front one room to keep this one's title in view; and so it does while a page of the phone's
/// stands over the game, which stands in the middle of the screen.
class DialogDrop : public Component {
public:
    /// Lowers that frame in its layer at the end of this frame's steps, before it is first drawn. The top bar is as
    /// high as given, 0 where it is hidden; the panel behind is the one whose buttons the close button keeps clear of.
    void Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind = nullptr,
               const Ref<Node>& panel = nullptr);

    /// Another dialog stands in front: the frame stands up as high as its title allows, before the panel's buttons.
    void Cover();
    /// The dialog in front has gone: the frame goes back down to where it stood.
    void Uncover();

private:
    REFLECT(DialogDrop, Component);

    /// Between the frame's edge and the layer's.
    static constexpr float Margin = 8;

    void OnAfterFrame() override;
    void OnDestroy() override;
    void HideCloseBehind();
    void Place();
    void KeepTopWhereItWas();
    /// How far what stands on the frame's top edge reaches into the top bar.
    float IntoTopBar() const;
    /// How far the frame can go down and still lie whole in its layer.
    float RoomBelow() const;
    /// Moves the frame, within the room below and beside it, until its close button covers none of the panel's
    /// shown buttons.
    void ClearPanelButtons();
    void MoveBy(Vec2 offset);
    /// Stands up while a page of the phone's is open, and back down once it has gone.
    void FollowThePage();

    Ref<Rect> Frame;
    Ref<Rect> Layer;
    /// The frame of the dialog behind, whose title stays in view above this one.
    Ref<Rect> Behind;
    float TopBar = 0;
    Ref<Node> Panel;
    bool IsPlaced = false;
    /// How many stand in front of it: dialogs, and a page of the phone's.
    int Covers = 0;
    bool IsUnderPage = false;
    /// How far the frame stands below where its title would still clear the top bar.
    float Slack = 0;
    float PlacedHeight = 0;
    /// How far the frame has moved to clear the panel's buttons, while nothing covers it.
    Vec2 Cleared{0};
    /// The drop of the dialog behind, which stands back up while this one stands in front of it.
    Ref<DialogDrop> CoveredDrop;
    /// The close button of the dialog behind, hidden while this one stands in front of it.
    Ref<Node> HiddenClose;
    /// Its own close button, hidden while a page of the phone's stands over it.
    Ref<Node> HiddenOwnClose;
};
