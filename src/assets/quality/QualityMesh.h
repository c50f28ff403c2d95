#pragma once

#include "assets/quality/QualityFollower.h"

class MeshRenderer;

/// Leaves out the see-through meshes below its node, which cost the most to draw, at less than normal quality.
class QualityMesh : public QualityFollower {
private:
    REFLECT(QualityMesh, QualityFollower);

    void Apply(int level) override;

    std::vector<Ref<MeshRenderer>> leftOut;
};
