#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/ui/controls/Control.h"

class Text;

/// Shows one of several options, and a list of them all when it is tapped.
class DropDown : public Control {
public:
    /// Options may hold [[keys]].
    const std::vector<std::string>& Options() const { return options; }

    int GetValue() const { return value; }
    /// Reports a change just as a choice from the list does.
    void SetValue(int index);

    /// Both get the new index.
    ActionCall Change;
    Signal<int> Changed;

    void OnTap(const Pointer& pointer) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT(DropDown, Control, Fields(options, value, Change, Caption, Popup));

    void Open();
    void AddOption(const Node& original, int index);
    void Close();
    void ShowValue() const;

    Ref<Text> Caption;
    /// A template that fills the canvas: a button with the child "List", and in that a hidden toggle "Option".
    Ref<Node> Popup;
    Ref<Node> open;
    std::vector<std::string> options;
    int value = 0;
};
