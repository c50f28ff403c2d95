#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/RectPart.h"

class Material;
class Painter;

/// Something that is drawn in a rectangle: a picture or a text. Disabling it hides it but not the nodes below.
class Graphic : public RectPart {
public:
    /// Multiplies a picture; is the colour of a text.
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// A shader of its own, at the cost of a draw call. Null is the usual look.
    const Shared<Material>& GetMaterial() const { return material; }
    void SetMaterial(const Shared<Material>& value) { material = value; }

    /// Drains its colour: the look of something locked.
    bool Grey = false;
    /// Adds light to what lies behind it instead of covering it.
    bool Glow = false;
    /// Keeps touches from what lies behind it. Controls catch theirs without this.
    bool Blocks = false;

    virtual void Paint(Painter& painter, const Bounds& bounds) = 0;

protected:
    void TakeRole(RectFamily& family) override;

private:
    REFLECT(Graphic, RectPart, Fields(Grey, Glow, Blocks), Accessors(Color, Material), Properties(Alpha));

    Color color;
    Shared<Material> material;
};
