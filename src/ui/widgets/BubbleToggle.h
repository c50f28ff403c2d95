#pragma once

#include "engine/scene/Node.h"

/// A bubble of a dialog that its buttons pop in and out, such as a chest's drop rates or a preview's rules: it grows
/// to full size in 0.15 s and shrinks to nothing in 0.08 s, linearly and from whatever size it has, so a tap midway
/// turns it round. Each move plays the sound of a button that opens or closes.
///
///     void ChestDialog::ShowTips(bool show) { Tips.Show(*this, TipsNode, show); }
class BubbleToggle {
public:
    static constexpr float InSeconds = 0.15F;
    static constexpr float OutSeconds = 0.08F;

    /// The move runs as a task of `owner`, which a new move replaces.
    void Show(Component& owner, const Ref<Node>& bubble, bool show);
    bool IsShow() const { return isShow; }

    /// The bare move, without a sound.
    static Task<> IScale(Ref<Node> bubble, float to, float seconds);

private:
    TaskHandle C;
    bool isShow = false;
};
