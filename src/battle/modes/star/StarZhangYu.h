#pragma once

#include "engine/scene/Node.h"

class ParticleEmitter;

/// The octopus that throws the stars. The sea round it begins to foam once it has surfaced.
class StarZhangYu : public Component {
public:
    /// Sinks, and removes itself.
    void Die();

    void OnStart() override;

private:
    REFLECT(StarZhangYu, Component, Fields(PaoFx, LangFx), Actions(Die));

    Task<> IArrive();
    Task<> IDie();

    /// The foam, and the ripples.
    Ref<ParticleEmitter> PaoFx;
    Ref<ParticleEmitter> LangFx;
};
