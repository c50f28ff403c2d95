/*
 * Applies each setting as soon as its control is used and writes them all once, in OnDestroy.
 * Sound volumes live in Audio, while quality, frame rate and the rest are kept in GameData.
 * Quality and frame rate each go through one setter, which also refreshes the low power button.
 * Derived dialogs supply the music and may extend the quality change.
 */
#include "ui/menu/settings/SettingsDialog.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/os/Window.h"
#include "engine/render/Quality.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/SwitchButtonUI.h"

REGISTER(SettingsDialog);

namespace {

constexpr int FullFrameRate = 1;
constexpr int HalfFrameRate = 2;

// The camera's drag speed, in percent.
constexpr float SlowestDrag = 1;
constexpr float NormalDrag = 100;
constexpr float FastestDrag = 200;

} // namespace

void SettingsDialog::ChangeMusicVolume() {
    Audio::Play(SoundMgr::ButtonOn);
    const bool on = Audio::CategoryVolume(SoundMgr::CategoryMusic) == 0;
    Audio::SetCategoryVolume(SoundMgr::CategoryMusic, on ? 1 : 0);
    // Switching on starts the piece that the derived dialog names for where the player is.
    if (on) {
        SoundMgr::PlayMusic(Music());
    }
}

void SettingsDialog::ChangeSoundVolume() {
    // The 2D volume decides for both categories, so they come out equal even if they differed
    // before.
    const float volume = Audio::CategoryVolume(SoundMgr::CategorySound2D) == 0 ? 1 : 0;
    Audio::SetCategoryVolume(SoundMgr::CategorySound2D, volume);
    Audio::SetCategoryVolume(SoundMgr::CategorySound3D, volume);
    Audio::Play(SoundMgr::ButtonOn);
}

void SettingsDialog::ChangeFPS() {
    Audio::Play(SoundMgr::ButtonOn);
    SetFpsLevel(GameData::FpsLevel == HalfFrameRate ? FullFrameRate : HalfFrameRate);
}

void SettingsDialog::LowPowerMode() {
    Audio::Play(SoundMgr::ButtonOn);
    // A virtual call, so a derived dialog's own handling of quality runs here too.
    SetHighQuality(false);
    SetFpsLevel(HalfFrameRate);
    // The setters do not touch the switches, so they are put to off by hand.
    QualitySwitch->Init(false);
    FPSSwitch->Init(false);
}

void SettingsDialog::ChangeAutoLock() {
    Audio::Play(SoundMgr::ButtonOn);
    GameData::AutoLock = !GameData::AutoLock;
}

void SettingsDialog::ChangeBadNetTips() {
    Audio::Play(SoundMgr::ButtonOn);
    GameData::BadNetTips = !GameData::BadNetTips;
}

void SettingsDialog::ChangeViewRotateScale() {
    const float percent = RotateScaleSlider->GetValue();
    // The slider works in percent and GameData holds a factor: 150 is stored as 1.5 and shown as
    // 150%.
    GameData::ViewRotateScale = percent / NormalDrag;
    SliderValue->SetText(fmt::format("{}%", RoundToInt(percent)));
}

void SettingsDialog::ChangeRotateScaleValue(bool add) {
    Audio::Play(SoundMgr::ButtonOn);
    // Moves only the slider by one percent. The stored factor and the text change in
    // ChangeViewRotateScale.
    RotateScaleSlider->SetValue(RotateScaleSlider->GetValue() + (add ? 1.0f : -1.0f));
}

void SettingsDialog::ResetViewRotateScale() {
    Audio::Play(SoundMgr::ButtonOn);
    RotateScaleSlider->SetValue(NormalDrag);
}

void SettingsDialog::OnStart() {
    BaseDialog::OnStart();
    MusicSwitch->Init(Audio::CategoryVolume(SoundMgr::CategoryMusic) == 1);
    SoundSwitch->Init(Audio::CategoryVolume(SoundMgr::CategorySound2D) == 1);
    QualitySwitch->Init(Quality::Level() == Quality::High);
    FPSSwitch->Init(GameData::FpsLevel == FullFrameRate);
    BadNetTipsSwitch->Init(GameData::BadNetTips);
    AutoLockSwitch->Init(GameData::AutoLock);
    // Rounding turns a product such as 114.99999 back into the whole percent that was chosen.
    RotateScaleSlider->Init(SlowestDrag, FastestDrag, std::round(GameData::ViewRotateScale * NormalDrag));
    // Called by hand so that the text is filled in when the dialog opens.
    ChangeViewRotateScale();
    RefreshLowPower();
}

void SettingsDialog::OnDestroy() {
    GameData::SaveData();
}

void SettingsDialog::SetHighQuality(bool high) {
    GameData::QualityLevel = high ? Quality::High : Quality::Normal;
    Quality::SetLevel(GameData::QualityLevel);
    RefreshLowPower();
}

void SettingsDialog::SetFpsLevel(int refreshesPerFrame) {
    GameData::FpsLevel = refreshesPerFrame;
    // The interval counts screen refreshes for each frame: on a 60 Hz screen 1 gives 60 frames a
    // second and 2 gives 30.
    Window::SetSwapInterval(refreshesPerFrame);
    RefreshLowPower();
}

void SettingsDialog::RefreshLowPower() const {
    // Reads GameData, so the setters store their value before calling this. The button hides only
    // when both frame rate and quality are already lowered.
    LowPowerBtn->SetActive(GameData::FpsLevel == FullFrameRate || GameData::QualityLevel == Quality::High);
}
