#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"

class Image;

/// The base of the markers that float over a mode's objective, and point to it from the screen's edge while it is out
/// of sight.
class ObjectivePointer : public Component {
protected:
    /// `lift` is in canvas units.
    void PointAt(Vec3 target, float lift) const;

    /// Fades it while it lies over a ship's name or hit points, or over a line of the mode's display.
    void SeeThrough(const Rect& rect) const;

    /// It points down until it is turned.
    Ref<Image> ArrImage;
    /// The screen size that the ellipse's margins are measured on: the smaller it is, the further in they reach.
    Vec2 UIResolving = Rect::DesignSize;

private:
    REFLECT(ObjectivePointer, Component, Fields(ArrImage, UIResolving));
};
