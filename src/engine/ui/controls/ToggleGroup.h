#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/scene/Node.h"

class Toggle;

/// Keeps at most one of the toggles among its children on: tabs, or a choice of one. They count from 0, hidden ones
/// too.
class ToggleGroup : public Component {
public:
    static constexpr int NoChoice = -1;

    static Ref<ToggleGroup> Of(const Toggle& toggle);

    int Selected() const;
    Ref<Toggle> SelectedToggle() const;
    /// Reports a change just as a tap does.
    void Select(int index);
    /// Reports nothing.
    void Show(int index);

    /// Both get the index of the new choice.
    ActionCall Change;
    Signal<int> Changed;

    /// For its toggles.
    void ReportChoice() const;

private:
    REFLECT(ToggleGroup, Component, Fields(Change));

    std::vector<Ref<Toggle>> Toggles() const;
};
