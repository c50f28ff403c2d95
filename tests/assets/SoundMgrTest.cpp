/*
 * Checks the stored volumes, the choice of music and the life of sound objects. The fixture
 * creates the manager, and the tests reach it through SoundMgr::Ins. Volumes are restored when
 * LoadController runs the loading task and saved when the scene is cleared, so a test has to load
 * before it expects a change to be stored.
 */
#include "assets/SoundMgr.h"

#include "assets/sound/AudioMgr.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/files/Content.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

namespace {

class SoundMgrTest : public testing::Test {
protected:
    // The scene goes first, so that its components are gone before the remaining sounds are
    // stopped.
    void TearDown() override {
        Scenes::Clear();
        Audio::StopAll();
    }

    static void LoadController() { SoundMgr::Ins->Start(SoundMgr::Ins->LoadAudioController()); }

    const Ref<SoundMgr> manager = Node::Create("Root")->Add<SoundMgr>();
};

TEST_F(SoundMgrTest, StoresVolumesOnlyOnceTheyHaveBeenRestored) {
    StoredSettings::SetInt("Sound", 0);
    // Nothing has been restored yet, so this save must not replace the stored 0 with the volume in
    // use. The 0 read back for the 3D sounds below proves it.
    SoundMgr::SaveData();
    LoadController();
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategoryMusic), 1);
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategorySound3D), 0);

    Audio::SetCategoryVolume(SoundMgr::CategoryMusic, 0.7f);
    Scenes::Clear();
    // Volumes are stored as whole numbers, and 0.7 becomes 0. The default of -1 would show that
    // nothing had been written.
    EXPECT_EQ(StoredSettings::GetInt("Music", -1), 0);
}

TEST_F(SoundMgrTest, MusicThatPlaysIsNotRestarted) {
    const Sound menu = Audio::PlayMusic(SoundMgr::UIBGM);
    EXPECT_TRUE(SoundMgr::PlayMusic(SoundMgr::UIBGM));
    // The handle belongs to the sound started first and would have ended if the music had been
    // started afresh.
    EXPECT_TRUE(menu);
    EXPECT_TRUE(SoundMgr::PlayMusic(SoundMgr::BattleBGM(7)));
    // Number 7 plays BattleBGM3, so a battle's number is not simply the number of its track.
    EXPECT_EQ(Audio::CurrentMusic(), "BattleBGM3");
}

TEST_F(SoundMgrTest, EveryNumberedSoundExists) {
    // The number beside a function is the highest one it is asked for; counting starts at 1.
    const std::pair<std::string (*)(int), int> families[] = {
        {&SoundMgr::BattleBGM, 7},          {&SoundMgr::ShipFire, 3},  {&SoundMgr::ShipFireLow, 3},
        {&SoundMgr::BeginBattle, 3},        {&SoundMgr::KillSound, 5}, {&SoundMgr::CaptainSound, 16},
        {&SoundMgr::CaptainSkillSound, 16},
    };
    for (const auto& [name, count] : families) {
        for (int number = 1; number <= count; ++number) {
            EXPECT_TRUE(Audio::Play(name(number)));
        }
    }
}

TEST_F(SoundMgrTest, ASoundObjectFollowsItsManagerAndGoesWhenItHasPlayed) {
    LoadController();
    // The names come from the template folder, so a template added there is tested without a
    // change here.
    for (const std::string& name : Content::List("templates/Audio", ".xml")) {
        EXPECT_TRUE(AudioMgr::Ins->InsAssets("Audio/" + name)->Get<SoundSource>()->IsPlaying()) << name;
    }
    const Ref<Node> shot = AudioMgr::Ins->EffectMainFire();
    const Ref<Node> waves = AudioMgr::Ins->BackgroundWave();
    // The mute reaches the shot's source in the next frame and leaves the background sound alone.
    AudioMgr::Ins->EffectMute = true;
    Frame::Run(0.1f);
    EXPECT_TRUE(shot->Get<SoundSource>()->Mute());
    EXPECT_FALSE(waves->Get<SoundSource>()->Mute());

    // The long frame lets the shot play to its end and the short one lets its object be removed.
    // The waves carry on.
    Frame::Run(3);
    Frame::Run(0.1f);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(waves);
}

} // namespace
