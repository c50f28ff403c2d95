/*
 * Finds the choice by asking the child toggles anew each time, so no stored index can go stale. A
 * selection goes through the toggle itself, which turns off the one before and then calls
 * ReportChoice.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

REGISTER(ToggleGroup);

Ref<ToggleGroup> ToggleGroup::Of(const Toggle& toggle) {
    const Ref<Node> parent = toggle.GetNode()->Parent();
    return parent ? parent->Get<ToggleGroup>() : nullptr;
}

int ToggleGroup::Selected() const {
    const std::vector<Ref<Toggle>> toggles = Toggles();
    const auto on = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return on != toggles.end() ? static_cast<int>(on - toggles.begin()) : NoChoice;
}

Ref<Toggle> ToggleGroup::SelectedToggle() const {
    const int index = Selected();
    return index != NoChoice ? Toggles().at(index) : nullptr;
}

void ToggleGroup::Select(int index) {
    // An index without a toggle, NoChoice included, makes `at` throw.
    Toggles().at(index)->SetIsOn(true);
}

void ToggleGroup::Show(int index) {
    Toggles().at(index)->Show(true);
}

void ToggleGroup::ReportChoice() const {
    // The new toggle must already be on here, as the index is read back from the toggles.
    const int index = Selected();
    Change({std::int64_t{index}});
    Changed.Raise(index);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles;
    for (const Node* child : GetNode()->RawChildren()) {
        // A doomed child no longer counts, so the indices after it move down at once.
        if (const Ref<Toggle> toggle = child->IsDoomed() ? nullptr : child->Get<Toggle>()) {
            toggles.push_back(toggle);
        }
    }
    return toggles;
}
