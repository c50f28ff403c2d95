#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <vector>

class ToggleGroup;

/// Tabs with a page each: choosing tab i shows page i and hides the others, and each tab can carry a red dot.
///
///     <Column><TabStrip tabs="Tabs"/>
///       <Tabs name="Tabs"><Tab name="System" text="[[mail_system]]"/><Tab name="Friends"
///       text="[[mail_friend]]"/></Tabs> <Box bind="Pages">...</Box><Box bind="Pages">...</Box></Column>
///     Strip->Changed.Join(this, &Mail::OnTab);  Strip->Select(0);  Strip->SetDot(1, unread > 0);
class TabStrip : public Component {
public:
    /// Shows that tab and its page and raises `Changed`, also when it was already chosen.
    void Select(int index);
    int Selected() const { return selected; }
    /// The red dot of a tab: its child "Dot", where it has one.
    void SetDot(int index, bool shown) const;

    Signal<int> Changed;

    void OnStart() override;

private:
    REFLECT(TabStrip, Component, Fields(Tabs, Pages));

    void OnChosen(int index);
    void ShowPage(int index) const;

    Ref<ToggleGroup> Tabs;
    std::vector<Ref<Node>> Pages;
    int selected = 0;
};
