#pragma once

#include "engine/core/Ref.h"

class Node;

/// What the battle's controls ask of a tutorial and do to its hints. A tutorial's manager implements what it has of
/// this, beside `BattleGuide`, and sets `Ins` when it is created. `GuideGates` says at which steps each is called.
class ScreenGuide {
public:
    /// The animations that the new-player tutorial plays over single controls.
    enum class Hint { HelmAnim, AnchorBtnAnim, CannonBtnAnim };

    /// A tutorial's bubbles, by the side of a control on which they stand.
    enum Bubble { Above, LeftAbove, RightAbove, BySpeedUp, ByHelm };

    static inline Ref<ScreenGuide> Ins;

    static ScreenGuide& Current() {
        static ScreenGuide absent;
        return Ins ? *Ins : absent;
    }

    virtual ~ScreenGuide() = default;

    /// Hands over the control layer, before the tutorial's OnStart. Each control has an AlphaGroup.
    virtual void InitControlUI(const Ref<Node>& /*controlUI*/) {}
    /// Makes every control unusable.
    virtual void UseNone() {}

    virtual bool IsLoading() const { return false; }
    virtual bool AllowsViewRotation() const { return true; }

    virtual void HideBubble(int /*index*/) {}
    virtual void HideBubbles() {}
    virtual void ReShowBubble(int /*index*/) {}

    virtual void HideHint(Hint) {}
    /// The new-player tutorial's hints for aiming a torpedo.
    virtual void SetAnimActive(bool /*active*/) {}
    virtual bool ShowsFootMarker() const { return false; }
    /// Blinks the path that a torpedo should have taken.
    virtual void TorpedoPathAnimation() {}
};
