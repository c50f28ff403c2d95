/*
 * Fills one row of the list of effects. The row index picks a key from the panel's AttrsIndex, and
 * the key picks both the value and the translated name.
 */
#include "ui/fleet/crew/CrewAttrItemUI.h"

#include "data/GameData.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "rules/Kinds.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewRightAttrUI.h"

REGISTER(CrewAttrItemUI);

void CrewAttrItemUI::ScrollCellIndex(int idx) {
    const Ref<CrewRightAttrUI> panel = CrewRightAttrUI::Ins;
    // Without a panel, or past its last key, the row keeps what it showed before.
    if (!panel || idx >= std::ssize(panel->AttrsIndex)) {
        return;
    }
    const int key = panel->AttrsIndex[idx];
    const float value = panel->Attrs.at(key);
    Name->UpdateValue(fmt::format("[[sailor_effect_des{}]]", key));
    // The crossbow's rate is already in points, card by card.
    const bool points = key == static_cast<int>(CrewAttribute::CrossbowRate);
    ValueText->SetText(points ? "+" + FormatShort(value, 3) : GameData::GetCrewAttrStr(key, FormatShort(value, 6)));
}
