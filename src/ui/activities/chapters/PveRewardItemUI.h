#pragma once

#include "engine/ui/controls/RecycledList.h"
#include "ui/activities/chapters/Chapters.h"

class LanguageLabel;
class Text;

/// One reward for reaching a level. Those of a chapter are claimed in their order.
class PveRewardItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;
    void ReceiveReward();

private:
    REFLECT(PveRewardItemUI, Component, Fields(Text, Num, Btn, CompletedIcon, UnreachText), Actions(ReceiveReward));

    Task<> IReceiveReward();

    Ref<LanguageLabel> Text;
    Ref<::Text> Num;
    Ref<Node> Btn;
    Ref<Node> CompletedIcon;
    Ref<LanguageLabel> UnreachText;

    Chapters::LevelReward reward;
};
