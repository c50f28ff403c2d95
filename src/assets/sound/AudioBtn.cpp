/*
 * Flips the global volume on a click and picks the image from the result.
 */
#include "assets/sound/AudioBtn.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(AudioBtn);

void AudioBtn::OnStart() {
    Refresh();
}

void AudioBtn::OnClick() {
    // Swaps 0 and 1, and so counts on the volume being one of them.
    Audio::SetGlobalVolume(1 - Audio::GlobalVolume());
    Refresh();
}

void AudioBtn::Refresh() {
    Get<Image>()->SetSprite(Audio::GlobalVolume() == 0 ? OffImg : OnImg);
}
