/*
 * Caches templates by path for making sound objects, and pushes its volume and mute fields to the
 * listed sources in every frame, so that a changed field needs no further call.
 */
#include "assets/sound/AudioMgr.h"

#include "assets/Resources.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Register.h"

REGISTER(AudioMgr);

namespace {

void ApplyTo(std::vector<Ref<SoundSource>>& sources, float volume, bool mute) {
    // Empty references go first, since the loop uses each source unchecked.
    std::erase(sources, Ref<SoundSource>());
    for (const Ref<SoundSource>& source : sources) {
        source->SetVolume(volume);
        source->SetMute(mute);
    }
}

} // namespace

void AudioMgr::OnCreate() {
    Ins = this;
}

void AudioMgr::OnFrame() {
    Apply();
}

Ref<Node> AudioMgr::InsAssets(const std::string& path) {
    // A path that gave null is remembered too, and is not loaded again.
    if (!loadedAssets.contains(path)) {
        loadedAssets[path] = Resources::Load(path);
    }
    const Ref<Node> loaded = loadedAssets.at(path);
    return loaded ? loaded->Instantiate() : nullptr;
}

void AudioMgr::Apply() {
    ApplyTo(Effects, EffectVolume, EffectMute);
    ApplyTo(Backgrounds, BackgroundVolume, BackgroundMute);
}
