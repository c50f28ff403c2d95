#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Sprite;

/// One coating of the list: its name and length, or the time left while the ship wears it.
class ShipCoatingItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClick();

    int Index = 0;
    int State = 0; ///< 1 while it counts down the coating that runs.

private:
    REFLECT(ShipCoatingItemUI, Component, Fields(Bg, NoneBg, Selected, TimeText, Name, UsingColor, BgSors),
            Actions(OnClick));

    void OnFrame() override;
    void ShowDuration();

    Ref<Image> Bg;
    Ref<Node> NoneBg;
    Ref<Node> Selected;
    Ref<LanguageLabel> TimeText;
    Ref<LanguageLabel> Name;
    Color UsingColor;
    std::vector<Shared<Sprite>> BgSors;
    DateTime OverTime;
    int Dur = 0;
};
