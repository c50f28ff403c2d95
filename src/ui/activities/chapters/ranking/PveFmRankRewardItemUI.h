#pragma once

#include "engine/ui/controls/RecycledList.h"

class Text;

/// What one band of ranks in the final mode earns.
class PveFmRankRewardItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;

private:
    REFLECT(PveFmRankRewardItemUI, Component, Fields(RankText, GemText));

    Ref<Text> RankText;
    Ref<Text> GemText;
};
