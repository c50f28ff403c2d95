#pragma once

#include "engine/ui/input/Pointer.h"
#include "ui/battle/OwnShipWidget.h"

class LanguageLabel;

/// An icon that explains itself in a panel for as long as it is held.
class HoldTip : public OwnShipWidget, public PressListener {
public:
    void Show() { IsShow = true; }
    void Hide() { IsShow = false; }

    void OnEnable() override;
    void OnFrame() override;
    void OnPress(const Pointer&) override { Show(); }
    void OnRelease(const Pointer&) override { Hide(); }

protected:
    Ref<LanguageLabel> tipsText;

private:
    REFLECT(HoldTip, OwnShipWidget, Fields(TipsBg, tipsText));

    Ref<Node> TipsBg;
    bool IsShow = false;
};
