#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Unfolds its `Panel` from `MinHeight` to `MaxHeight` and folds it back over 0.15 s, its width kept. While it moves
/// the panel clips what it holds; folded, it is hidden. A toggle during a move starts the other way from that way's
/// start. It sits on a node that stays shown, such as the screen's root.
class FoldPanel : public Component {
public:
    bool IsShowing() const { return isShowing; }

    /// Opens a folded panel, or folds an open one.
    void Toggle();
    /// Folds it at once, as a screen does each time it is shown.
    void Reset();

    Ref<Rect> Panel;
    float MinHeight = 80;
    float MaxHeight = 400;

private:
    REFLECT(FoldPanel, Component, Fields(Panel, MinHeight, MaxHeight));

    Task<> IMove(bool open);

    bool isShowing = false;
};
