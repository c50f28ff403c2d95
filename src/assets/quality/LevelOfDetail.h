#pragma once

#include "engine/scene/Component.h"

/// The base of the components that switch renderers by their distance from the main camera. It looks only now and
/// then, and touches the renderers only when the level changes.
class LevelOfDetail : public Component {
public:
    /// Seconds between two looks.
    float Interval = 0.5f;
    /// From here on nothing is drawn.
    float MaxViewDistance = 60;

protected:
    static constexpr int Hidden = 0;

    void OnEnable() override;

    /// For a distance below `MaxViewDistance`; counted from 1.
    virtual int LevelAt(float distance) const = 0;
    virtual void Show(int level) = 0;

private:
    REFLECT(LevelOfDetail, Component, Fields(Interval, MaxViewDistance));

    Task<> ICheck();

    TaskHandle checking;
};
