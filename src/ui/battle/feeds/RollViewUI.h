#pragma once

#include "engine/scene/Node.h"

/// A stack of short-lived entries, which rise to close a gap. Its first child is the hidden template of an entry.
class RollViewUI : public Component {
public:
    /// A shown copy of the template, at the bottom of the stack.
    Ref<Node> AddContent();

    void OnEnable() override;
    void OnFrame() override;

private:
    REFLECT(RollViewUI, Component, Fields(UpSpeed));

    /// Where the lowest entry ends.
    float dy() const;

    /// Canvas units a second.
    float UpSpeed = 100;
};
