#pragma once

#include "engine/scene/Component.h"

/// The base of the components that suit something to the quality level, at first and whenever that changes.
class QualityFollower : public Component {
public:
    void OnFrame() override;

protected:
    virtual void Apply(int level) = 0;

private:
    REFLECT(QualityFollower, Component);

    void OnStart() override;

    int qlv = 0;
};
