/*
 * Keeps a toggle group, its pages and the chosen index in step. The group's Changed signal leads
 * to OnChosen, and Select calls OnChosen itself; from there the index is stored, the pages are
 * switched and this component's own Changed is raised.
 */
#include "ui/widgets/TabStrip.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/ToggleGroup.h"

REGISTER(TabStrip);

void TabStrip::OnStart() {
    Tabs->Changed.Join(this, &TabStrip::OnChosen);
    // A choice the group already has wins over the stored index. This first page is shown without
    // raising Changed.
    if (Tabs->Selected() == ToggleGroup::NoChoice) {
        Tabs->Show(selected);
    } else {
        selected = Tabs->Selected();
    }
    ShowPage(selected);
}

void TabStrip::Select(int index) {
    Tabs->Show(index);
    OnChosen(index);
}

void TabStrip::OnChosen(int index) {
    if (index == ToggleGroup::NoChoice) {
        return;
    }
    selected = index;
    ShowPage(index);
    Changed.Raise(index);
}

void TabStrip::ShowPage(int index) const {
    for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
        Pages.at(page)->SetActive(page == index);
    }
}

void TabStrip::SetDot(int index, bool shown) const {
    if (index < 0 || index >= Tabs->GetNode()->ChildCount()) {
        return;
    }
    if (const Ref<Node> dot = Tabs->GetNode()->Child(index)->Find("Dot")) {
        dot->SetActive(shown);
    }
}
