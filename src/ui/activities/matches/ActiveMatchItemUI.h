#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"

class LanguageLabel;
class Text;
struct MyActiveMatchInfo;

/// One event match on the list: its name and picture, own rank and points, when it ends and what it is doing now.
/// A touch opens its detail, or its rewards once it is settled.
class ActiveMatchItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int idx);
    void CheckOver();
    void CheckRemaingTime();
    void OnClick();
    void ShowRank();

    int Index = 0;
    bool IsOver = false;
    Color CanReceiveColor;
    Color WaitOpenCplor;

private:
    REFLECT(ActiveMatchItemUI, Component,
            Fields(Name, SelfRank, SelfPoint, EndTime, StateText, CanReceiveColor, WaitOpenCplor),
            Actions(OnClick, ShowRank));

    void OnFrame() override;

    Ref<LanguageLabel> Name;
    Ref<Text> SelfRank;
    Ref<Text> SelfPoint;
    Ref<LanguageLabel> EndTime;
    Ref<LanguageLabel> StateText;
    Shared<MyActiveMatchInfo> match;
};
