/*
 * Sets the extra reflection, the size of the mirror texture and the water material from one
 * quality level.
 */
#include "assets/quality/QualityWater.h"

#include "assets/quality/OmbrackReflection.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(QualityWater);

void QualityWater::Apply(int level) {
    constexpr int FirstLevelWithGoodWater = 2;
    constexpr int SmallReflection = 128;
    if (GIReflex) {
        GIReflex->SetActive(level >= Quality::Normal);
    }
    // The higher levels keep whatever size the reflection was given.
    const Ref<OmbrackReflection> reflection = Get<OmbrackReflection>();
    if (level < Quality::Normal && reflection) {
        // The reflection notices the new size itself and makes a new target when next drawn.
        reflection->m_TextureSize = SmallReflection;
    }
    // This replaces the renderer's whole list with a single material.
    Get<Renderer>()->Materials = {level >= FirstLevelWithGoodWater ? HighQualityMaterial : LowQualityMaterial};
}
