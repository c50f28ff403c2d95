#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/ui/controls/Control.h"

/// Is on or off, and changes when it is tapped. As a child of a ToggleGroup it is one of several choices.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Reports a change just as a tap does.
    void SetIsOn(bool value);
    /// Reports nothing.
    void Show(bool value);

    /// Both get the new state.
    ActionCall Change;
    Signal<bool> Changed;

    void OnTap(const Pointer& pointer) override;
    void OnCreate() override;

private:
    REFLECT(Toggle, Control, Fields(Change, WhenOn, WhenOff), Aliases((On, StoredOn)));

    bool StoredOn() const { return isOn; }
    void SetStoredOn(bool value) { isOn = value; }
    void ShowState() const;

    /// What shows only in that state.
    std::vector<Ref<Node>> WhenOn;
    std::vector<Ref<Node>> WhenOff;
    bool isOn = false;
};
