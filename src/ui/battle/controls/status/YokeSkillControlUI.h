#pragma once

#include "ui/battle/controls/status/HoldTip.h"

class Image;
class Text;

/// The own ship's bond skill, if it has one.
class YokeSkillControlUI : public HoldTip {
private:
    REFLECT(YokeSkillControlUI, HoldTip, Fields(SkillIcon, LvText));

    void SetUp(ShipControl& ship) override;

    Ref<Image> SkillIcon;
    Ref<Text> LvText;
};
