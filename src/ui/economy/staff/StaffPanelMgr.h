#pragma once

#include "engine/scene/Node.h"

class Text;

/// The credits, rolling up the screen once over the menu, which it hides meanwhile and restores as it was.
class StaffPanelMgr : public Component {
public:
    void Back();

    /// The credits of the table in a language, each group of names followed by an empty line. A language without a
    /// column of its own rolls the Chinese ones.
    static std::string CreditsText(std::string_view language);

private:
    REFLECT(StaffPanelMgr, Component, Fields(StaffText), Actions(Back));

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Text> StaffText;
    bool MainActive = false;
    bool DialogActive = false;
    bool OtherActive = false;
};
