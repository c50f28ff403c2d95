#pragma once

#include "engine/ui/layout/Arranger.h"

/// Sets its children side by side or one below the other. Templates write it as <Row> and <Column>.
class Stack : public Arranger {
public:
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { Change(horizontal, value); }
    /// Across the stack's direction.
    Alignment Align() const { return align; }
    void SetAlign(Alignment value) { Change(align, value); }
    /// Along it.
    Alignment Justify() const { return justify; }
    void SetJustify(Alignment value) { Change(justify, value); }

    float NeededWidth() override;
    float NeededHeight(float width) override;
    bool CanNarrow() const override;
    void Arrange(Vec2 size) override;

private:
    REFLECT(Stack, Arranger, Properties(Horizontal, Align, Justify), OwnsNode());

    struct Item {
        Rect* Child = nullptr;
        Vec2 Size{0};

        Vec2 WithMargin() const { return Size + Child->Margin().Total(); }
    };

    int Along() const { return horizontal ? 0 : 1; }
    /// The children's sizes in the room inside the padding, as far as that is known.
    std::vector<Item> Measure(std::optional<float> width, std::optional<float> height) const;
    void ShareOut(std::vector<Item>& items, float room) const;
    void Narrow(std::vector<Item>& items, float room) const;
    /// How much the items take on that axis, with the gaps between them.
    float Taken(const std::vector<Item>& items, int axis) const;

    bool horizontal = false;
    Alignment align = Alignment::Center;
    Alignment justify = Alignment::Start;
};
