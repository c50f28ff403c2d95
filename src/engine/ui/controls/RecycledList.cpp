/*
 * Shows a long list with only about as many rows as the window needs. Measure works out the cell
 * size, the first corner and the content's size; CoverWindow then frees the cells that left the
 * window and fills them for entries that came in. This runs after each frame. A new count reaches
 * the layout only through RefillCells or RefreshCells, which copy it to filledCount.
 */
#include "engine/ui/controls/RecycledList.h"

#include "engine/scene/Register.h"

#include <algorithm>

REGISTER(RecycledList);

void RecycledList::Show(int entries, int first) {
    SetCount(entries);
    RefillCells(first);
}

void RecycledList::RefillCells(int first) {
    SetFilledCount();
    Measure();
    // Needs the fresh measures, and comes before RefreshCells so that rows are filled for the new
    // position.
    ScrollToCell(first);
    RefreshCells();
}

void RecycledList::RefreshCells() {
    SetFilledCount();
    Measure();
    // With fewer entries the old offset can lie beyond the end; a drag in progress is left alone.
    if (!IsDragged() && Offset()[Along()] > Range()[Along()]) {
        ScrollToEnd();
    }
    // Marking every cell unused makes CoverWindow fill the visible rows again, even those whose
    // index stays the same.
    for (Cell& cell : cells) {
        cell.Index = Unused;
    }
    CoverWindow();
    if (Empty) {
        Empty->SetActive(count == 0);
    }
}

void RecycledList::ScrollToCell(int index, float seconds) {
    ScrollTo(CornerOf(Clamp(index, 0, filledCount)) - firstCorner, seconds);
}

int RecycledList::FirstVisible() const {
    const int along = Along();
    const int line = FloorToInt(SafeDivide((Offset() - firstCorner + Gap)[along], (cellSize + Gap)[along]));
    return Clamp(line * Lanes, 0, std::max(filledCount - 1, 0));
}

Ref<Node> RecycledList::CellAt(int index) const {
    const auto cell = std::ranges::find(cells, index, &Cell::Index);
    // Asking for Unused must not return a free cell.
    return cell != cells.end() && index != Unused ? cell->Area->GetNode() : nullptr;
}

void RecycledList::SetFilledCount() {
    Change(filledCount, count);
}

void RecycledList::TakeRole(RectFamily& family) {
    ScrollView::TakeRole(family);
    family.Measured = this;
}

float RecycledList::NeededHeight(float /*width*/) {
    if (!Vertical) {
        return 0;
    }
    const float padding = Padding.Total().y;
    if (filledCount == 0) {
        return Empty ? Empty->Get<Rect>()->Height() + padding : padding;
    }
    // Rounds up: 7 entries in 3 lanes make 3 lines. At 50 each with gaps of 10 they need 3 * 60 -
    // 10 = 170, plus padding.
    const int lines = (filledCount + Lanes - 1) / std::max(Lanes, 1);
    return static_cast<float>(lines) * (Original()->Size().y + Gap.y) - Gap.y + padding;
}

void RecycledList::OnCreate() {
    Original()->GetNode()->SetActive(false);
}

void RecycledList::OnAfterFrame() {
    ScrollView::OnAfterFrame();
    // A new window or cell size moves the rows that are already filled, without filling them
    // again.
    if (Measure()) {
        std::ranges::for_each(cells, [this](const Cell& cell) { Place(cell); });
    }
    CoverWindow();
}

Ref<Rect> RecycledList::Original() const {
    return GetContent()->GetNode()->Child(0)->Get<Rect>();
}

bool RecycledList::Measure() {
    const int along = Along();
    const int across = 1 - along;
    const Ref<Rect> original = Original();
    Lanes = std::max(Lanes, 1);
    const auto lanes = static_cast<float>(Lanes);
    const float room = (WindowSize() - Padding.Total())[across];

    Vec2 size = original->Size();
    if ((Vertical ? original->WidthRule() : original->HeightRule()).How == Extent::Rule::Fill) {
        // Shares the room among the lanes: 320 with a gap of 10 and 3 lanes gives 330 / 3 - 10 =
        // 100.
        size[across] = (room + Gap[across]) / lanes - Gap[across];
    }
    Vec2 corner(Padding.Low.x, Padding.High.y);
    // Centres the lanes in what is left over: cells of 90 in the same room leave (330 - 300) / 2 =
    // 15 on each side.
    corner[across] += (room + Gap[across] - (size + Gap)[across] * lanes) / 2;

    const int lines = (filledCount + Lanes - 1) / Lanes;
    Vec2 whole = WindowSize();
    whole[along] = static_cast<float>(lines) * (size + Gap)[along] - Gap[along] + Padding.Total()[along];
    // An empty list without padding would come to minus one gap, hence the lower bound.
    GetContent()->SetSize(glm::max(whole, Vec2(0)));

    const bool changed = size != cellSize || corner != firstCorner;
    cellSize = size;
    firstCorner = corner;
    return changed;
}

Vec2 RecycledList::CornerOf(int index) const {
    const int line = index / std::max(Lanes, 1);
    const int lane = index - line * Lanes;
    return firstCorner + (Vertical ? Vec2(lane, line) : Vec2(line, lane)) * (cellSize + Gap);
}

void RecycledList::Place(const Cell& cell) const {
    cell.Area->SetSize(cellSize);
    // Corners count downwards from the content's top left, so y is negated. This relies on the
    // anchor that FreeCell sets.
    cell.Area->SetAnchoredPosition(CornerOf(cell.Index) * Vec2(1, -1));
}

void RecycledList::CoverWindow() {
    const int along = Along();
    const float step = std::max((cellSize + Gap)[along], 1.0F);
    // Back to the start of the line, since FirstVisible can be clamped to an entry in mid-line: 7
    // of 8 entries in 3 lanes becomes 6.
    const int first = FirstVisible() / Lanes * Lanes;
    const int lines = CeilToInt((Offset() + WindowSize() - firstCorner)[along] / step);
    // Bounded by both counts, so entries removed since the last refresh are not filled.
    const int end = std::min({lines * Lanes, filledCount, count});
    // Cells are freed before any is filled, so that they can be reused at once.
    for (Cell& cell : cells) {
        if (cell.Index < first || cell.Index >= end) {
            cell.Index = Unused;
        }
    }
    for (int index = first; index < end; ++index) {
        if (!CellAt(index)) {
            Fill(FreeCell(), index);
        }
    }
    // Loops over a copy, so that a row which changes the cells while it is switched cannot upset
    // the iteration.
    for (const Cell& cell : std::vector(cells)) {
        cell.Area->GetNode()->SetActive(cell.Index != Unused);
    }
}

// Returns an index instead of a reference, because adding a cell can move the others in memory.
size_t RecycledList::FreeCell() {
    const auto free = std::ranges::find(cells, Unused, &Cell::Index);
    if (free != cells.end()) {
        return free - cells.begin();
    }
    Original()->GetNode()->SetActive(false);
    const Ref<Rect> area = Original()->GetNode()->Instantiate<Rect>(GetContent()->GetNode());
    area->SetAnchor(Spot{{0, 1}});
    cells.push_back({area});
    return cells.size() - 1;
}

void RecycledList::Fill(size_t cell, int index) {
    // Set before the row is filled, so that CellAt already finds it from within ScrollCellIndex.
    cells[cell].Index = index;
    Place(cells[cell]);
    Node& row = *cells[cell].Area->GetNode();
    row.SetActive(true);
    Contain(&row, "filling a row", [&] { row.Get<ListCell>()->ScrollCellIndex(index); });
}
