#pragma once

#include "ui/common/BaseDialog.h"

class SliderUI;
class SwitchButtonUI;
class Text;

/// The controls that the menu's and the battle's settings share. A change acts at once, and is stored on closing.
class SettingsDialog : public BaseDialog {
public:
    void ChangeMusicVolume();
    void ChangeSoundVolume();
    virtual void ChangeGraphicSetting() = 0;
    void ChangeFPS();
    void LowPowerMode();
    void ChangeAutoLock();
    void ChangeBadNetTips();
    void ChangeViewRotateScale();
    void ChangeRotateScaleValue(bool add);
    void ResetViewRotateScale();

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The piece that starts when the music is switched on.
    virtual std::string Music() const = 0;
    virtual void SetHighQuality(bool high);

    Ref<SwitchButtonUI> QualitySwitch;

private:
    REFLECT(SettingsDialog, BaseDialog,
            Fields(MusicSwitch, SoundSwitch, QualitySwitch, FPSSwitch, BadNetTipsSwitch, AutoLockSwitch,
                   RotateScaleSlider, SliderValue, LowPowerBtn),
            Actions(ChangeMusicVolume, ChangeSoundVolume, ChangeGraphicSetting, ChangeFPS, LowPowerMode, ChangeAutoLock,
                    ChangeBadNetTips, ChangeViewRotateScale, ChangeRotateScaleValue, ResetViewRotateScale));

    void SetFpsLevel(int refreshesPerFrame);
    void RefreshLowPower() const;

    Ref<SwitchButtonUI> MusicSwitch;
    Ref<SwitchButtonUI> SoundSwitch;
    Ref<SwitchButtonUI> FPSSwitch;
    Ref<SwitchButtonUI> BadNetTipsSwitch;
    Ref<SwitchButtonUI> AutoLockSwitch;
    Ref<SliderUI> RotateScaleSlider;
    Ref<Text> SliderValue;
    Ref<Node> LowPowerBtn;
};
