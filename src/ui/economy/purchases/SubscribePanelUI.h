#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;

/// The shop's last panel: what the subscription brings, and its price, or a way to manage one that runs.
class SubscribePanelUI : public Component {
public:
    void Check();
    void ShowDialog();

private:
    REFLECT(SubscribePanelUI, Component, Fields(Des, Cost), Actions(ShowDialog));

    void OnCreate() override;

    Ref<LanguageLabel> Des;
    Ref<LanguageLabel> Cost;
};
