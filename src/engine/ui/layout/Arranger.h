#pragma once

#include "engine/ui/RectPart.h"

class Image;

/// Where things go along one axis when there is room to spare.
/// Written "start" ("left", "top"), "center", "end" ("right", "bottom") or "spread".
enum class Alignment { Start, Center, End, Spread };

template <>
struct TextForm<Alignment> {
    static Alignment Read(std::string_view text);
};

/// Places the children that are in the flow: the active ones without an anchor. Its node can show a sprite behind them.
class Arranger : public RectPart {
public:
    /// Kept free inside its edges.
    const Edges& Padding() const { return padding; }
    void SetPadding(const Edges& value) { Change(padding, value); }
    /// Between neighbours, across and down.
    Vec2 Gap() const { return gap; }
    void SetGap(Vec2 value) { Change(gap, value); }

    virtual void Arrange(Vec2 size) = 0;

protected:
    /// How far in from the start of `spare` room that alignment begins.
    static float Lead(Alignment alignment, float spare);

    std::vector<Rect*> Flow() const;
    /// Its padding, right and down from its top left corner.
    Vec2 FirstCorner() const { return {padding.Low.x, padding.High.y}; }

private:
    REFLECT(Arranger, RectPart, Properties(Padding, Gap), Requires(Image));

    void TakeRole(RectFamily& family) override;

    Edges padding;
    Vec2 gap{0};
};
