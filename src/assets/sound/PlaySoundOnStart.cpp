/*
 * Plays its sound once at the start, unless the ID is empty.
 */
#include "assets/sound/PlaySoundOnStart.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"

REGISTER(PlaySoundOnStart);

void PlaySoundOnStart::OnStart() {
    if (!audioID.empty()) {
        Audio::Play(audioID, GetNode());
    }
}
