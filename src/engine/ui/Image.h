#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/draw/Sprite.h"

/// How a sprite without slices meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };
REFLECT_ENUM(ImageFit, Contain, Cover, Stretch);

/// The way in which an image grows with its fill. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
REFLECT_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// Shows a sprite, whole or in part. Without one it shows nothing. A side that is "auto" comes from the sprite.
class Image : public Graphic {
public:
    const Shared<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Shared<Sprite>& value) { Change(sprite, value); }

    /// How much of it shows, from 0 to 1. A sliced bar keeps its rounded end.
    float Fill() const { return fill; }
    void SetFill(float value) { fill = Clamp01(value); }

    FillDirection Towards = FillDirection::Right;
    ImageFit Fit = ImageFit::Contain;

    float NeededWidth() override;
    float NeededHeight(float width) override;
    void Paint(Painter& painter, const Bounds& bounds) override;

private:
    REFLECT(Image, Graphic, Fields(Towards, Fit), Accessors(Sprite), Properties(Fill), OwnsNode());

    bool IsRadial() const { return Towards == FillDirection::Clockwise || Towards == FillDirection::CounterClockwise; }
    Bounds FilledPart(const Bounds& area) const;
    void PaintSliced(Painter& painter, const Bounds& bounds) const;
    void PaintWhole(Painter& painter, const Bounds& bounds) const;
    void PaintSector(Painter& painter, const Bounds& area, const Atlas::Cell& cell) const;

    Shared<Sprite> sprite;
    float fill = 1;
};
