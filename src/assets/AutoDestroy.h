#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

/// Gives its node back to the pool a fixed time after each appearance, or destroys one that is not pooled.
class AutoDestroy : public Component {
public:
    /// Raised just before a node goes back to the pool or is destroyed.
    static inline Signal<const Ref<Node>&> Leaving;

    /// Seconds.
    float Dur = 3;

private:
    REFLECT(AutoDestroy, Component, Fields(Dur));

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    Task<> IWait();

    bool isPooled = false;
    TaskHandle waiting;
};
