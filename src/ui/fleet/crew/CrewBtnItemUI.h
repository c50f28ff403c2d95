#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;

/// One row of a list of crew forms. It serves the CrewFormHost above it.
class CrewBtnItemUI : public Component, public ListCell {
public:
    /// The name that the player gave the form, or else its number.
    static void ShowFormName(LanguageLabel& label, int index);

    void ScrollCellIndex(int index) override;
    void Onclick();

private:
    REFLECT(CrewBtnItemUI, Component, Fields(Bg, Name), Actions(Onclick));

    Ref<Image> Bg;
    Ref<LanguageLabel> Name;
    int Index = 0;
};
