/*
 * Declares the list cell that pairs an effect's name with its value, filled by index through
 * ScrollCellIndex.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class LanguageLabel;
class Text;

/// One effect of a crew form's total.
class CrewAttrItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;

private:
    REFLECT(CrewAttrItemUI, Component, Fields(Name, ValueText));

    Ref<LanguageLabel> Name;
    Ref<Text> ValueText;
};
