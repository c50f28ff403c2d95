#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Stands a dialog's frame in its one place, once its opener has filled it: many frames take their height from what
/// Init puts in them, which comes after the dialog has been placed in its layer. That place is the middle of the room
/// below the top bar, lower where its title ribbon would still reach into the bar; over another dialog, its top stands
/// a fixed drop below that one's, so that both titles stay readable. Whatever else stands behind it plays no part: its
/// close button lies inside its own frame, so it lies on nothing behind. The frame keeps a margin inside the layer's
/// edges, and a frame that grows later keeps its top edge where it was, growing downwards as far as the margin allows.
///
/// While it opens, a frame whose height changes, such as one whose opener hides a row of it, stands anew by the height
/// that it is then drawn with; only once it has opened does a frame that grows keep its top edge.
///
/// A dialog does not move when another opens over it or closes again: a finger finds it where it saw it. The close
/// button of the dialog behind hides while this one stands in front of it, so that the back key and this dialog's own
/// button close the front one first.
class DialogDrop : public Component {
public:
    /// Between the frame's edge and the layer's: 24 pixels at 1280 x 720.
    static constexpr float Margin = 36;
    /// From the top of the dialog behind to the top of the one opened over it: room for the title ribbon behind.
    static constexpr float StackDrop = 112;
    /// The top bar, with its gilt lower edge, where it shows.
    static constexpr float TopBar = 112;
    /// Below the layer's middle where the top bar shows: the middle of the room below the bar.
    static constexpr float BelowTheBar = TopBar / 2;

    /// Stands the frame of a dialog, filled or about to be, in the layer that holds the dialog, over the dialogs of
    /// another layer where one is given.
    static void Stand(const Ref<Node>& dialog, float topBar, const Ref<Node>& over = nullptr,
                      std::string_view frameName = "Bg");

    /// Stands that frame in its layer at the end of this frame's steps, before it is first drawn. The top bar is as
    /// high as given, 0 where it is hidden. The frame behind is that of the last dialog still shown behind this one
    /// then, in its own layer or in the one that it stands over: not one that is closing, nor one that this dialog
    /// hides once it is open.
    void Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Node>& over = nullptr);

    /// Stands a frame that its opener has filled already at once, before a touch or a picture finds it elsewhere.
    void PlaceNow() { OnAfterFrame(); }

    /// A part of the frame, such as a page whose text scrolls, that gives up height where the frame would be too tall
    /// for its place, so that the frame stands there and not higher, over the title of the dialog behind.
    void LetGiveWay(const Ref<Rect>& part) { GivesWay = part; }

private:
    REFLECT(DialogDrop, Component);

    void OnAfterFrame() override;
    void OnDestroy() override;
    void Place();
    /// The anchored height of the frame in its place, before the layer's edges have their say.
    float Wanted() const;
    /// The tallest that the frame can be and still stand whole in its place, inside the layer's margin.
    float Tallest() const;
    void GiveWay();
    /// Whether the dialog still plays its opening, as it does from the frame after it was placed.
    bool IsOpening() const;
    void KeepTopWhereItWas(float oldHeight);
    void HideCloseBehind();
    /// Another dialog of the layer that stands over the same frame as this one, and keeps its close button hidden.
    Ref<DialogDrop> AlsoOverBehind() const;
    /// The anchored height nearest to that one at which the frame lies whole inside the layer's margin, with its title
    /// ribbon below the top bar.
    float InReach(float y) const;

    Ref<Rect> Frame;
    Ref<Rect> Layer;
    /// The layer of dialogs that it stands over, where it is not among them.
    Ref<Node> Over;
    /// The frame of the dialog behind, whose title stays in view above this one.
    Ref<Rect> Behind;
    /// How high the top bar stands over the layer, 0 where it is hidden.
    float BarHeight = 0;
    bool IsPlaced = false;
    /// Once it has opened, a change of height keeps its top edge.
    bool HasOpened = false;
    /// Its height in the frame before, once it has been placed.
    float LastHeight = 0;
    /// The close button of the dialog behind, hidden while this one stands in front of it.
    Ref<Node> HiddenClose;
    Ref<Rect> GivesWay;
};
