/*
 * Ties a sound object's life to its source: enabling enters the source into a list of AudioMgr,
 * and disabling takes it out and destroys the node.
 */
#include "assets/sound/AudioRand.h"

#include "assets/sound/AudioMgr.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Register.h"

REFLECT_ENUM(AudioRand::AT, Effect, Background);
REGISTER(AudioRand);

void AudioRand::OnEnable() {
    source = Get<SoundSource>();
    for (const Ref<SoundSource>& other : GetNode()->GetAllBelow<SoundSource>()) {
        // Of several sources on or below the node, only the first on the node itself stays on.
        other->SetEnabled(other == source);
    }
    if (AudioMgr::Ins) {
        ManagedSources().push_back(source);
        // Applied at once, so that the source need not wait for the manager's next frame.
        AudioMgr::Ins->Apply();
    }
}

void AudioRand::OnFrame() {
    if (!source->IsPlaying()) {
        GetNode()->Destroy();
    }
}

void AudioRand::OnDisable() {
    if (AudioMgr::Ins) {
        std::erase(ManagedSources(), source);
    }
    GetNode()->Destroy();
}

// Call this only while AudioMgr::Ins is set.
std::vector<Ref<SoundSource>>& AudioRand::ManagedSources() const {
    return AudioType == Effect ? AudioMgr::Ins->Effects : AudioMgr::Ins->Backgrounds;
}
