/*
 * Adds up the effects of the cards in the form and shows a list row for each distinct effect. Init
 * rebuilds the totals and the sorted keys from CrewCardsPanelUI, so it has to run again whenever
 * the form changes.
 */
#include "ui/fleet/crew/CrewRightAttrUI.h"

#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "rules/Fleet.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/fleet/crew/CrewCardsPanelUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

REGISTER(CrewRightAttrUI);

namespace {

constexpr int MostRatePoints = 150;

} // namespace

void CrewRightAttrUI::Init() {
    if (!Ins) {
        Ins = this;
    }
    Attrs.clear();
    AttrsIndex.clear();
    for (const int id : CrewCardsPanelUI::Ins->FormCrewIds) {
        const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
        if (id == 0 || !card) {
            continue;
        }
        for (const int code : card->column_number()) {
            // Codes below 1 are counted as effect 1.
            const int key = std::max(1, code);
            float value = Rules::CrewCardValue(*card, static_cast<CrewAttribute>(key));
            if (key == static_cast<int>(CrewAttribute::CrossbowRate)) {
                // A rate becomes points, and zero is caught first because it would be divided by.
                // A value of 0.007 gives 0.3 / 0.007 = 42.9, rounded up to 43, so 107 points. The
                // clamp is per card, so a sum may pass 150.
                value =
                    value == 0
                        ? 0
                        : static_cast<float>(std::clamp(MostRatePoints - CeilToInt(0.3f / value), 0, MostRatePoints));
            }
            // This test must precede the addition, which creates the key.
            if (!Attrs.contains(key)) {
                AttrsIndex.push_back(key);
            }
            Attrs[key] += value;
        }
    }
    EmptyTips->SetActive(AttrsIndex.empty());
    std::ranges::sort(AttrsIndex);
    ListView->Show(static_cast<int>(AttrsIndex.size()));
}

void CrewRightAttrUI::Btn1Onclick() {
    Audio::Play("ButtonOn");
    // An empty form has nothing to remove, so no prompt appears.
    if (std::ranges::all_of(CrewCardsPanelUI::Ins->FormCrewIds, [](int id) { return id == 0; })) {
        return;
    }
    const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[crew_remove_all_prompt]]", 2);
    prompt->SetBtn1ClickedEvent({this, &CrewRightAttrUI::SureClear});
}

void CrewRightAttrUI::SureClear() {
    CrewCardsPanelUI::Ins->ClearCurFormB();
}

void CrewRightAttrUI::Btn2Onclick() {
    Audio::Play("ButtonOn");
    CrewCardsPanelUI::Ins->ShowAllCardsPanel();
}
