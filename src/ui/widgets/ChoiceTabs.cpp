/*
 * Lights the tab at the chosen index and unlights the rest; an index outside the list, such as -1,
 * leaves every tab unlit and pressable.
 */
#include "ui/widgets/ChoiceTabs.h"

#include "engine/ui/controls/Button.h"

namespace ChoiceTabs {

void Choose(const std::vector<Ref<Button>>& tabs, int chosen) {
    for (int index = 0; index < std::ssize(tabs); ++index) {
        SetChosen(tabs[index], index == chosen);
    }
}

void SetChosen(const Ref<Button>& tab, bool chosen) {
    tab->SetInteractable(!chosen);
    if (const Ref<Node> light = tab->GetNode()->Find("On")) {
        light->SetActive(chosen);
    }
}

} // namespace ChoiceTabs
