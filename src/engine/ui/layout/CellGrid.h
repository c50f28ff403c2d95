#pragma once

#include "engine/ui/layout/Arranger.h"

/// Sets its children in equal cells, row by row. Templates write it as <Grid>.
///
/// A cell is as large as the largest child. Children whose width is "fill" share the grid's width among the columns.
class CellGrid : public Arranger {
public:
    /// 0 is as many as fit.
    int Columns() const { return columns; }
    void SetColumns(int value) { Change(columns, value); }
    /// Where the block of columns lies in a wider grid.
    Alignment Align() const { return align; }
    void SetAlign(Alignment value) { Change(align, value); }
    /// Where the cells of a last row that is not full lie in that block.
    Alignment Justify() const { return justify; }
    void SetJustify(Alignment value) { Change(justify, value); }

    float NeededWidth() override;
    float NeededHeight(float width) override;
    void Arrange(Vec2 size) override;

private:
    REFLECT(CellGrid, Arranger, Properties(Columns, Align, Justify), OwnsNode());

    struct Plan {
        int Columns = 1;
        int Rows = 0;
        Vec2 Cell{0};
    };

    Plan PlanFor(const std::vector<Rect*>& flow, std::optional<float> room) const;
    float Span(int cells, const Plan& plan, int axis) const;

    int columns = 0;
    Alignment align = Alignment::Center;
    Alignment justify = Alignment::Start;
};
