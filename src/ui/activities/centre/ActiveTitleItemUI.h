#pragma once

#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"

class Button;
class Text;

/// A title of the activity centre's current tab.
class ActiveTitleItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int idx);
    void Onclick();

    int Index = 0;

private:
    REFLECT(ActiveTitleItemUI, Component, Fields(Title, Btn, UnSelectedColor, Dot), Actions(Onclick));

    Ref<Text> Title;
    Ref<Button> Btn;
    Color UnSelectedColor;
    Ref<Node> Dot;
    float restOutline = -1; ///< The layout's outline, which the dark text on the lit parchment goes without.
};
