#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

/// Plays a sound at its node for as long as it is enabled.
class SoundSource : public Component {
public:
    bool IsPlaying() const { return playing.IsPlaying(); }

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

    void OnEnable() override;
    void OnDisable() override;

    std::string Id;

private:
    REFLECT(SoundSource, Component, Fields(Id), Properties(Volume, Mute));

    void ApplyVolume() const;

    Sound playing;
    float volume = 1;
    bool mute = false;
};
