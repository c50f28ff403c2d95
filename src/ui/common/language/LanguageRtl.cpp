/*
 * Gives a text still at alignment fraction 0 the fraction 1 for right-to-left languages.
 */
#include "ui/common/language/LanguageRtl.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(LanguageRtl);

void LanguageRtl::OnCreate() {
    float& across = Get<Text>()->Align.Fraction.x;
    if (GameData::IsRTLLanguage && across == 0) {
        across = 1;
    }
}
