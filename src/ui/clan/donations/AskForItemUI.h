#pragma once

#include "engine/ui/controls/RecycledList.h"

#include <vector>

class AskForAttrUI;
class Image;
class LanguageLabel;
class Text;

/// A ship of the request dialog, with a widget for each of its modules.
class AskForItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);

private:
    REFLECT(AskForItemUI, Component, Fields(Icon, LvText, LvValue, Name, AttrUIs, GradeIcon, GradeStars));

    Ref<Image> Icon;
    Ref<Text> LvText;
    Ref<Text> LvValue;
    Ref<LanguageLabel> Name;
    std::vector<Ref<AskForAttrUI>> AttrUIs;
    Ref<Image> GradeIcon;
    /// Those of the grade within its band are shown.
    std::vector<Ref<Node>> GradeStars;
};
