#pragma once

#include "assets/quality/QualityFollower.h"
#include "engine/core/Shared.h"

class Material;

/// Picks the material of the water on its node, and how much it reflects, by the quality level.
class QualityWater : public QualityFollower {
public:
    /// An extra reflection, for the higher levels.
    Ref<Node> GIReflex;
    Shared<Material> HighQualityMaterial;
    Shared<Material> LowQualityMaterial;

private:
    REFLECT(QualityWater, QualityFollower, Fields(HighQualityMaterial, LowQualityMaterial), Optional(GIReflex));

    void Apply(int level) override;
};
