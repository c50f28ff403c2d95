#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// What one finger does from its press to its release, and who is told.
class Gesture {
public:
    Gesture(int id, Vec2 position);

    int Id() const { return pointer.Id; }
    const Ref<Node>& Touched() const { return touched; }

    void Press();
    void MoveTo(Vec2 position);
    /// Once a frame, since things also come and go under a finger that rests.
    void Refresh();
    void Release(bool cancelled);

private:
    void BeginDragIfFar();
    void HoverOver(const Ref<Node>& hit);

    Pointer pointer;
    Ref<Node> touched;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> hovered;
    bool dragDecided = false;
    Vec2 movedThisFrame{0};
    Vec2 movedLastFrame{0};
};
