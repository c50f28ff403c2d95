#pragma once

#include "engine/scene/Node.h"

#include <string>

class Image;
class RecycledList;
class Text;

/// A ranking: a recycled list of rows, and under it the own entry pinned, which a tap scrolls the list to. Rows show
/// their place with `PlaceText` and their change with `ShowChange`, so that every ranking reads alike.
///
///     <Column><RankList/>
///       <List bind="Rows">..the row, a ListCell..</List>
///       <Box bind="Own"><With.Button click="OnOwnClick"/>..the same row..</Box></Column>
///     Ranks->Show(static_cast<int>(entries.size()), ownIndex);
class RankList : public Component {
public:
    /// Fills the list with `count` entries, and the pinned row with entry `ownIndex`; with -1 the screen fills the
    /// pinned row itself (the player is not among the entries) and the pinned row's button does nothing.
    void Show(int count, int ownIndex);
    /// Refills the list from `JumpStart` of the own entry, so that it shows among its neighbours.
    void JumpToOwn();
    void OnOwnClick();

    /// The place, or "1000+" once it lies past the last place that the ranking counts. 0 or less is unranked.
    static std::string PlaceText(int place, int lastPlace = DefaultLastPlace);
    /// Up green or down red with the amount, at most 999; nothing for no change.
    static void ShowChange(Image& arrow, Text& amount, int change);

    static constexpr int DefaultLastPlace = 1000;

    /// The first row to show of a list of `rows`, so that the row of that place stands third where it can.
    static int JumpStart(int place, int rows);

private:
    REFLECT(RankList, Component, Fields(Rows, Own), Actions(OnOwnClick));

    Ref<RecycledList> Rows;
    Ref<Node> Own;
    int ownIndex = -1;
};
