#pragma once

#include "ui/battle/controls/status/ReloadPip.h"

/// Shows whether one main gun is loaded and bears on the target.
class CannonUI : public ReloadPip {
public:
    void SetCurCD(float cd, float maxCD);
    void SetLocked(bool locked);

private:
    REFLECT(CannonUI, ReloadPip, Fields(UnlockedIcon));

    /// Shown while the gun cannot fire.
    Ref<Node> UnlockedIcon;
};
