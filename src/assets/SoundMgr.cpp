/*
 * Carries the volume settings between StoredSettings and the categories of Audio, and builds the
 * numbered sound names. LoadAudioController has to run before SaveData stores anything, since the
 * node it makes is the sign that the volumes were restored.
 */
#include "assets/SoundMgr.h"

#include "assets/Resources.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/scene/Register.h"

REGISTER(SoundMgr);

namespace {

constexpr std::string_view MusicKey = "Music";
constexpr std::string_view SoundKey = "Sound";
constexpr int BattleTunes = 3;

// A setting that was never stored counts as 1.
float StoredVolume(std::string_view key) {
    return static_cast<float>(StoredSettings::GetInt(key, 1));
}

} // namespace

void SoundMgr::OnCreate() {
    Ins = this;
}

void SoundMgr::OnDestroy() {
    SaveData();
}

Task<> SoundMgr::LoadAudioController() {
    // A second call keeps the existing node but applies the stored volumes again.
    if (!obj) {
        obj = Resources::Load("Audios/AudioController")->Instantiate(GetNode());
    }
    Audio::SetCategoryVolume(CategoryMusic, StoredVolume(MusicKey));
    Audio::SetCategoryVolume(CategoryMusicSfx, 0);
    Audio::SetCategoryVolume(CategorySound2D, StoredVolume(SoundKey));
    Audio::SetCategoryVolume(CategorySound3D, StoredVolume(SoundKey));
    co_await NextFrame();
}

void SoundMgr::SaveData() {
    // Saving before the restore would overwrite the player's choice with volumes that were never
    // set from it.
    if (!Ins || !Ins->obj) {
        return;
    }
    StoredSettings::SetInt(MusicKey, ToInt(Audio::CategoryVolume(CategoryMusic)));
    // The 2D volume stands for both sound categories, as loading sets both from this one key.
    StoredSettings::SetInt(SoundKey, ToInt(Audio::CategoryVolume(CategorySound2D)));
    StoredSettings::Save();
}

bool SoundMgr::PlayMusic(Id audioId) {
    return Audio::CurrentMusic() == audioId || Audio::PlayMusic(audioId).IsPlaying();
}

std::string SoundMgr::BattleBGM(int mode) {
    // Modes outside the range take the nearest tune: 0 gives "BattleBGM1" and 7 gives
    // "BattleBGM3".
    return fmt::format("BattleBGM{}", Clamp(mode, 1, BattleTunes));
}

std::string SoundMgr::ShipFire(int type) {
    return fmt::format("ShipFire{}", type);
}

std::string SoundMgr::ShipFireLow(int type) {
    return fmt::format("ShipFireLow{}", type);
}

std::string SoundMgr::BeginBattle(int num) {
    return fmt::format("BeginBattle{}", num);
}

std::string SoundMgr::KillSound(int num) {
    return fmt::format("KillSound{}", num);
}

std::string SoundMgr::CaptainSound(int id) {
    return fmt::format("CaptainSound{}", id);
}

std::string SoundMgr::CaptainSkillSound(int id) {
    return fmt::format("CaptainSkillSound{}", id);
}
