#pragma once

#include "engine/ui/Rect.h"

/// A component that works on its node's rectangle: it draws in it, measures it or arranges its children.
class RectPart : public Component {
public:
    Ref<Rect> GetRect() const { return rect ? rect : Get<Rect>(); }

    /// The rectangle calls these, and only while it is being laid out.
    virtual float NeededWidth() { return 0; }
    virtual float NeededHeight([[maybe_unused]] float width) { return 0; }
    /// Whether it can do with less than the width that it needs, as a text can.
    virtual bool CanNarrow() const { return false; }

    void Enlist(Rect& owner, RectFamily& family);

protected:
    virtual void TakeRole([[maybe_unused]] RectFamily& family) {}

    void InvalidateLayout();

    /// Sets something that the layout depends on. Returns whether it changed.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) {
            return false;
        }
        field = value;
        InvalidateLayout();
        return true;
    }

private:
    REFLECT(RectPart, Component, Requires(Rect));

    Ref<Rect> rect;
};
