#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

/// Which list a ranking row belongs to.
enum class RankSource { Weekly, Season, Power, League };
REFLECT_ENUM(RankSource, Weekly, Season, Power, League);

/// Hands a ranking row its entry from the list that the row stands in.
class RankCellUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;

    RankSource Source = RankSource::Weekly;

private:
    REFLECT(RankCellUI, Component, Fields(Source));
};
