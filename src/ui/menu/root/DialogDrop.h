#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/layout/Bounds.h"

#include <optional>
#include <vector>

class Rect;

/// Lowers a dialog's frame into the middle of the room below the top bar, further where its title ribbon would still
/// lie over the bar, and further where it stands over another dialog until its top is well below that one's, as far as
/// the screen allows, once its opener has filled it: many frames take their height from what Init puts in them, which
/// comes after the dialog has been placed in its layer. A frame that grows later keeps its top edge where it was, and
/// grows downwards as far as the screen allows. The close button of the dialog behind hides while this one stands in
/// front of it, since the two would stand side by side; the back key and this dialog's own button close the front one
/// first.
///
/// Over what stands behind it, the main panel or the clan's page, the bars and the dialogs opened before it, the frame
/// moves on until its close button lies on none of their shown buttons, where a tap meant for closing would open
/// something else, and touches nothing that hangs on them, such as a widget's countdown: to the nearest gap within the
/// room around it, lower first, up only as far as its title still clears the top bar, aside where neither clears. With
/// no gap in reach, it stays where it stands.
///
/// While another dialog stands in front of it, its close button is hidden, so it stands back up as high as its title
/// allows, giving the front one room to keep this one's title in view; and so it does while a page of the phone's
/// stands over the game, which stands in the middle of the screen.
///
/// A finger must find the frame where it saw it, so the frame moves only when what its place depends on has changed:
/// the shown buttons behind it, what stands in front of it, or its own size. An offer that the panel shows after the
/// login moves it once, and nothing else does.
class DialogDrop : public Component {
public:
    /// A button behind, in the layer: itself, and with what hangs over its edges, such as a widget's countdown.
    struct PanelButton {
        Bounds Own;
        Bounds Reach;

        bool operator==(const PanelButton&) const = default;
    };

    /// Lowers that frame in its layer at the end of this frame's steps, before it is first drawn. The top bar is as
    /// high as given, 0 where it is hidden; what stands behind holds the buttons that the close button keeps clear of,
    /// while each of them is shown.
    void Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind = nullptr,
               std::vector<Ref<Node>> standsBehind = {});

    /// Another dialog stands in front: the frame stands up as high as its title allows, before the panel's buttons.
    void Cover();
    /// The dialog in front has gone: the frame goes back down to where it stood, at once, so that a tap that follows
    /// lands where it aims.
    void Uncover();

private:
    REFLECT(DialogDrop, Component);

    /// Between the frame's edge and the layer's.
    static constexpr float Margin = 8;

    /// What the frame's place is worked out from.
    struct Surroundings {
        Vec2 Size{0};
        bool IsCovered = false;
        bool IsUnderPage = false;
        /// Whether its close button shows, which some dialogs decide after they have opened.
        bool HasClose = false;
        /// Whether the dialog that it was opened over still shows: some hide theirs once it has opened.
        bool IsOverAnother = false;
        /// The shown buttons behind it, in the layer.
        std::vector<PanelButton> Buttons;

        bool operator==(const Surroundings&) const = default;
    };

    void OnAfterFrame() override;
    void OnDestroy() override;
    Surroundings LookAround() const;
    void PlaceOnOpening();
    /// Puts the frame where those surroundings want it, and remembers them.
    void StandIn(Surroundings surroundings);
    void KeepTopWhereItWas(float oldHeight);
    /// Hides its own close button while a page of the phone's stands over it, and shows it again once it has gone.
    void FollowThePage(bool isUnderPage);
    void HideCloseBehind();
    /// How far what stands on the frame's top edge reaches into the top bar.
    float IntoTopBar() const;
    /// How far the frame can go down from there and still lie whole in its layer.
    float RoomBelow(Vec2 at) const;
    bool IsOverAnother() const;
    /// How far the frame can go up from there while its title and close button still clear the top bar.
    float RoomAbove(Vec2 at) const;
    /// Where the frame stands, and how far its close button has slid along the top edge from its corner.
    struct Place {
        Vec2 At{0};
        float Slide = 0;
    };

    /// Where the frame stands, moved from there within the room around it, once its close button covers none of those
    /// buttons; where the frame has no room for that, its close button slides along the top edge instead.
    Place ClearOf(const std::vector<PanelButton>& buttons, Vec2 from) const;
    /// How far the frame can move each way from there, whole in its layer and with its title clear of the top bar.
    struct Room {
        float Below = 0;
        float Above = 0;
        float Left = 0;
        float Right = 0;
    };
    Room RoomAround(Vec2 from, const Bounds& closeAt) const;
    /// The moves of the frame within that room that bring its close button to a gap beside the buttons, cheapest first.
    static std::vector<Vec2> MovesWithin(const Room& room, const Bounds& closeAt,
                                         const std::vector<PanelButton>& buttons);
    /// Where the frame stands and its close button slides to where no move of the frame alone clears those buttons.
    std::optional<Place> SlideClear(const std::vector<PanelButton>& buttons, Vec2 from, const Bounds& closeAt,
                                    const Room& room) const;
    void SlideClose(float slide);
    /// Where what stands on the frame's top edge beside its close button, its title ribbon, ends on the right.
    float TitleEnd(const Rect& frame, Vec2 at) const;

    Ref<Rect> Frame;
    Ref<Rect> Layer;
    /// The frame of the dialog behind, whose title stays in view above this one.
    Ref<Rect> Behind;
    float TopBar = 0;
    std::vector<Ref<Node>> StandsBehind;
    /// Where the frame stands, before it moves off the buttons behind it.
    Vec2 Base{0};
    /// How far its close button stands slid along the top edge from the frame's corner.
    float Slid = 0;
    /// How far the frame can stand up from there while its title still clears the top bar.
    float Slack = 0;
    /// What it was last placed by; nothing until it has been placed.
    std::optional<Surroundings> Seen;
    /// How many dialogs stand in front of it.
    int Covers = 0;
    /// The drop of the dialog behind, which stands back up while this one stands in front of it.
    Ref<DialogDrop> CoveredDrop;
    /// The close button of the dialog behind, hidden while this one stands in front of it.
    Ref<Node> HiddenClose;
    /// Its own close button, hidden while a page of the phone's stands over it.
    Ref<Node> HiddenOwnClose;
};
