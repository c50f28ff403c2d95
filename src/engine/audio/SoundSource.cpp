/*
 * Starts a sound when enabled, stops it when disabled, and passes each change of volume or mute on
 * to it.
 */
#include "engine/audio/SoundSource.h"

#include "engine/scene/Register.h"

REGISTER(SoundSource);

void SoundSource::SetVolume(float value) {
    volume = value;
    ApplyVolume();
}

void SoundSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void SoundSource::OnEnable() {
    playing = Audio::Play(Id, GetNode());
    ApplyVolume();
}

void SoundSource::OnDisable() {
    playing.Stop();
}

void SoundSource::ApplyVolume() const {
    // Muting leaves `volume` as it is, so unmuting brings the old loudness back.
    playing.SetVolume(mute ? 0 : volume);
}
