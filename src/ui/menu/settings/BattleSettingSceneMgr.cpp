/*
 * Adapts the shared settings to a running battle. IsHd holds what the quality switch should show,
 * which can differ from the engine's level while the battle has lowered it. Raising the quality
 * then goes through a prompt, answered by SureChange or CancelChange.
 */
#include "ui/menu/settings/BattleSettingSceneMgr.h"

#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Quality.h"
#include "engine/scene/Register.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/DialogDrop.h"
#include "ui/widgets/SwitchButtonUI.h"

REGISTER(BattleSettingSceneMgr);

namespace {

bool BattleLoweredQuality() {
    return PVPMgr::Ins && PVPMgr::Ins->NeedTips;
}

} // namespace

void BattleSettingSceneMgr::ChangeGraphicSetting() {
    Audio::Play(SoundMgr::ButtonOn);
    // Going down never asks, and going up asks only when the battle has set NeedTips.
    if (IsHd || !BattleLoweredQuality()) {
        SetHighQuality(!IsHd);
        return;
    }
    const auto prompt = PromptDialogMgr::Create(GetNode()->Parent(), "[[change_hd_tips]]", 2);
    // Over the settings, whose close gives way to its answers; the battle shows no top bar.
    DialogDrop::Stand(prompt->GetNode(), 0);
    prompt->DotCanClose();
    prompt->SetBtn1ClickedEvent({this, &BattleSettingSceneMgr::SureChange});
    prompt->SetBtn2ClickedEvent({this, &BattleSettingSceneMgr::CancelChange});
    // The switch stays off while the question is open, and SureChange turns it on.
    QualitySwitch->Init(false);
}

void BattleSettingSceneMgr::OnCreate() {
    Ins = this;
    PlayAnimation = false;
}

void BattleSettingSceneMgr::OnStart() {
    SettingsDialog::OnStart();
    // BattleLoweredQuality is false without a PVPMgr, so the second test is reached only when
    // there is one.
    const bool stillLowered = BattleLoweredQuality() && !PVPMgr::Ins->HasChanged;
    IsHd = Quality::Level() == Quality::High && !stillLowered;
    QualitySwitch->Init(IsHd);
}

std::string BattleSettingSceneMgr::Music() const {
    return SoundMgr::BattleBGM(GameData::Mode);
}

void BattleSettingSceneMgr::SetHighQuality(bool high) {
    IsHd = high;
    // The base sets the engine's level, which the battle is given just below, so it has to run
    // first.
    SettingsDialog::SetHighQuality(high);
    if (PVPMgr::Ins) {
        PVPMgr::Ins->ResetQuality(Quality::Level());
    }
}

void BattleSettingSceneMgr::SureChange() {
    Audio::Play(SoundMgr::ButtonOn);
    SetHighQuality(true);
    if (PVPMgr::Ins) {
        PVPMgr::Ins->HasChanged = true;
    }
    QualitySwitch->Init(true);
}

void BattleSettingSceneMgr::CancelChange() {
    Audio::Play(SoundMgr::ButtonOff);
    SetHighQuality(false);
    QualitySwitch->Init(false);
}
