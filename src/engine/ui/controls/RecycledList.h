#pragma once

#include "engine/ui/controls/ScrollView.h"

/// A component on the row of a RecycledList implements this.
class ListCell {
public:
    /// The row is to show that entry from now on, whatever it showed before.
    virtual void ScrollCellIndex(int index) = 0;

protected:
    ~ListCell() = default;
};

/// A scrolling list of equal rows, of which only those in view exist.
///
/// The row is the first child of the content, which stays hidden and is copied. Its size must not depend on its
/// entry; across the list it may be "fill".
class RecycledList : public ScrollView {
public:
    int Count() const { return count; }
    /// The number of entries, for the next refill.
    void SetCount(int value) { count = std::max(value, 0); }

    /// Sets the number of entries and refills from that one.
    void Show(int entries, int first = 0);
    /// Scrolls that entry to the start, as far as the list goes, and fills every row anew.
    void RefillCells(int first = 0);
    /// Fills every row anew where the list stands.
    void RefreshCells();

    void ScrollToCell(int index, float seconds = 0);
    int FirstVisible() const;
    /// Null while that entry is out of view.
    Ref<Node> CellAt(int index) const;

    /// Entries side by side across the list.
    int Lanes = 1;
    Vec2 Gap{0};
    Edges Padding;

    /// Left to "auto", a vertical list is as tall as the rows that it was last filled with, or as its empty note.
    float NeededHeight(float width) override;

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    REFLECT(RecycledList, ScrollView, Fields(Lanes, Gap, Padding), Optional(Empty));

    static constexpr int Unused = -1;

    struct Cell {
        Ref<Rect> Area;
        int Index = Unused;
    };

    /// Its rows measure it, not the picture behind them.
    void TakeRole(RectFamily& family) override;

    int Along() const { return Vertical ? 1 : 0; }
    Ref<Rect> Original() const;
    /// Sizes the content for the entries. Rows in use have to be placed again if that returns true.
    bool Measure();
    Vec2 CornerOf(int index) const;
    void SetFilledCount();
    void Place(const Cell& cell) const;
    void CoverWindow();
    size_t FreeCell();
    void Fill(size_t cell, int index);

    /// Shown while a filled list has no entries.
    Ref<Node> Empty;
    int count = 0;
    /// The count as of the last refill; rows are never asked for an entry beyond either.
    int filledCount = 0;
    Vec2 cellSize{0};
    Vec2 firstCorner{0};
    std::vector<Cell> cells;
};
