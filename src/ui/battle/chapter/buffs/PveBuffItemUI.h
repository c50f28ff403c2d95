#pragma once

#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Text;

/// One buff that the player holds, in the list of a chapter's title bar.
class PveBuffItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;

private:
    REFLECT(PveBuffItemUI, Component, Fields(Text, Icon, Num));

    Ref<LanguageLabel> Text;
    Ref<Image> Icon;
    Ref<::Text> Num;
};
