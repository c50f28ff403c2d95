#pragma once

#include "engine/scene/Node.h"

class ClipPlayer;
class Text;

/// Counts down to the beginning of the fight each time that it is shown, and then brings up the controls.
class StartUI : public Component {
public:
    void OnEnable() override;

private:
    REFLECT(StartUI, Component, Fields(NumText, Go, Icon1, Icon2, Anim));

    Task<> ICount();
    Task<> SetNum(int n);
    void ShowGo(bool visible);

    Ref<Text> NumText;
    Ref<Node> Go;
    Ref<Node> Icon1;
    Ref<Node> Icon2;
    Ref<ClipPlayer> Anim;
};
