/*
 * Adds an icon to the held tip; only SetUp is overridden, so this class changes nothing
 * afterwards.
 */
#pragma once

#include "ui/battle/controls/status/HoldTip.h"

class Image;

/// The own ship's passive skill.
class ShipSkillControlUI : public HoldTip {
private:
    REFLECT(ShipSkillControlUI, HoldTip, Fields(SkillIcon));

    void SetUp(ShipControl& ship) override;

    Ref<Image> SkillIcon;
};
