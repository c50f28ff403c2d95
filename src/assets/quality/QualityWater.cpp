#include "assets/quality/QualityWater.h"

#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(QualityWater);

void QualityWater::Apply(int level) {
    constexpr int FirstLevelWithGoodWater = 2;
    if (GIReflex) {
        GIReflex->SetActive(level >= Quality::Normal);
    }
    Get<Renderer>()->Materials = {level >= FirstLevelWithGoodWater ? HighQualityMaterial : LowQualityMaterial};
}
