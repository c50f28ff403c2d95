#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class LanguageLabel;

/// One reason to report a line, marked when chosen.
class ChatReportItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void OnClick();

private:
    REFLECT(ChatReportItemUI, Component, Fields(Icon, Content), Actions(OnClick));

    Ref<Node> Icon;
    Ref<LanguageLabel> Content;
    int Index = 0;
};
