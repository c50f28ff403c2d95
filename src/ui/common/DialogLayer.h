#pragma once

#include "engine/scene/Node.h"

/// Marks the node whose children are the menu's dialogs, so that the back key closes only the topmost of them.
class DialogLayer : public Component {
public:
    /// Whether the back key is for that dialog: it is the last of the layer, or the layer is empty or absent.
    static bool GivesBackKeyTo(const Node& dialog);

    void OnCreate() override;

private:
    REFLECT(DialogLayer, Component);

    static inline Ref<DialogLayer> Ins;
};
