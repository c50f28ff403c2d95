/*
 * Declares a dialog that keeps no copy of the config row: Init writes everything in one pass, and
 * showing another ship means calling it again.
 */
#pragma once

#include "config/Row.h"
#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class Text;

/// The fixed figures of one kind of ship: its feature, handling, main guns, speed, critical hits and sub weapon.
class ShipAttrsDetailUI : public BaseDialog {
public:
    void Init(const Config::ships::Record& shipRd);
    void ShowRules();

private:
    REFLECT(ShipAttrsDetailUI, BaseDialog,
            Fields(ShipIcon, FeatureDes, SubGunLabel, OptLabel, CannonValue1, CannonValue2, CannonValue3, CannonValue4,
                   SpeedValue1, SpeedValue2, SpeedValue3, SpeedValue4, SpeedValue5, CritValue1, CritValue2, SubLabels,
                   SubValues),
            Actions(ShowRules));

    void ShowSubWeapon(const Config::ships::Record& shipRd);
    // `value` is a language key whose gaps `params` fills, or a finished number with `params`
    // empty.
    void ShowSubLine(int index, std::string_view label, std::string_view value, std::vector<std::string> params);

    Ref<Image> ShipIcon;
    Ref<LanguageLabel> FeatureDes;
    Ref<LanguageLabel> SubGunLabel;
    Ref<LanguageLabel> OptLabel;
    Ref<LanguageLabel> CannonValue1;
    Ref<Text> CannonValue2;
    Ref<LanguageLabel> CannonValue3;
    Ref<Text> CannonValue4;
    Ref<LanguageLabel> SpeedValue1;
    Ref<LanguageLabel> SpeedValue2;
    Ref<LanguageLabel> SpeedValue3;
    Ref<Text> SpeedValue4;
    Ref<LanguageLabel> SpeedValue5;
    Ref<Text> CritValue1;
    Ref<Text> CritValue2;
    std::vector<Ref<LanguageLabel>> SubLabels;
    std::vector<Ref<LanguageLabel>> SubValues;
};
