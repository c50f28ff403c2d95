#pragma once

#include "engine/scene/Component.h"

class SoundSource;

/// A sound object: plays the first source on its node at `AudioMgr`'s volume, and goes when that has ended.
class AudioRand : public Component {
public:
    enum AT { Effect, Background };

    AT AudioType = Effect;

private:
    REFLECT(AudioRand, Component, Fields(AudioType));

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    std::vector<Ref<SoundSource>>& ManagedSources() const;

    Ref<SoundSource> source;
};
