#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Sprite;
class Text;

/// A row of a list of areas, countries or languages.
class CountryItemUI : public Component {
public:
    /// Replaces the children of `list` by one row for each label. A tap selects its row and reports the row's index.
    static void FillList(const Ref<Node>& list, const Ref<Node>& row, const std::vector<std::string>& labels,
                         const Callback<int>& onChosen);

    /// Selects this row, and none of its siblings.
    void Select();
    void OnClick();

private:
    REFLECT(CountryItemUI, Component, Fields(BgSpr1, BgSpr2, Content), Actions(OnClick));

    void ChangeSelected(bool selected);

    /// The background when it is not selected, and when it is.
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    Ref<Text> Content;
    int Index = 0;
    Callback<int> onChosen;
};
