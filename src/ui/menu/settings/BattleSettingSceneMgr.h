#pragma once

#include "ui/menu/settings/SettingsDialog.h"

/// The settings inside a battle. It asks before raising a quality that the battle lowered for its frame rate.
class BattleSettingSceneMgr : public SettingsDialog {
public:
    static inline Ref<BattleSettingSceneMgr> Ins;

    void ChangeGraphicSetting() override;

private:
    REFLECT(BattleSettingSceneMgr, SettingsDialog);

    void OnCreate() override;
    void OnStart() override;
    std::string Music() const override;
    void SetHighQuality(bool high) override;

    void SureChange();
    void CancelChange();

    bool IsHd = false;
};
