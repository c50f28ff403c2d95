#pragma once

#include "ui/common/BaseDialog.h"

/// A dialog that shows one activity panel, as the start-up pop-ups and the menu open it; the activity centre shows the
/// same panels in a tab of its own. The template names the panel.
class ActivityPanelDialog : public BaseDialog {
public:
    /// Whether its closing re-checks the main panel's level-up and guide, and the notice dot.
    bool NeedCheck = true;

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(ActivityPanelDialog, BaseDialog, Fields(Pos, Panel, NeedCheck));

    Ref<Node> Pos;
    std::string Panel; ///< A template of the built-in resources.
};
