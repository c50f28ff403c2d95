/*
 * Lists the copies that the player owns beyond those in the form, and treats a tap by the mode
 * that Init was given. Outside a swap a tap equips the card at once; in a swap it only marks the
 * card until Change or Back is pressed. CrewCardsPanelUI makes the actual changes to the form.
 */
#include "ui/fleet/crew/CrewRightCardsUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/common/LoadingGuard.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/crew/CrewCardCompareUI.h"
#include "ui/fleet/crew/CrewCardsPanelUI.h"

#include <algorithm>
#include <map>

REGISTER(CrewRightCardsUI);

void CrewRightCardsUI::Init(int type, bool isChange) {
    if (!Ins) {
        Ins = this;
    }
    IsChange = isChange;
    CurSelectedId = 0;
    CancelBtn->SetActive(false);
    ChangeBtn->SetActive(false);
    // A swap opens with this button alone; the first pick replaces it with the pair of CancelBtn
    // and ChangeBtn.
    CancelBtn2->SetActive(isChange);

    std::map<int, std::int64_t> left;
    for (const auto& [id, crew] : GameData::CrewList) {
        left[id] = crew->ownnum();
    }
    // With three copies owned and two in the form, one is left; with all three in the form the
    // count is 0 and the card drops out below. Ids that are not owned are passed over, so no
    // negative entries arise.
    for (const int id : CrewCardsPanelUI::Ins->FormCrewIds) {
        if (left.contains(id)) {
            --left[id];
        }
    }
    Crews.clear();
    for (const auto& [id, count] : left) {
        const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
        if (card && count >= 1 && (type == 0 || card->color() == type)) {
            Msg::Crew& entry = Crews.emplace_back();
            entry.set_id(id);
            entry.set_ownnum(static_cast<int>(count));
        }
    }
    // The level is negated to put high ones first, with colour rising within a level: level 5
    // colour 2, level 5 colour 3, then level 4. The rows can be read without a test because cards
    // lacking one were left out above.
    std::ranges::sort(Crews, [](const Msg::Crew& one, const Msg::Crew& other) {
        const auto first = CfgMgr::GetRecordById<Config::sailor>(one.id());
        const auto second = CfgMgr::GetRecordById<Config::sailor>(other.id());
        return std::pair(-first->level(), first->color()) < std::pair(-second->level(), second->color());
    });
    EmptyTips->SetActive(Crews.empty());
    // The guide may have locked the list on an earlier visit.
    ListView->Locked = false;
    ListView->Show(static_cast<int>(Crews.size()));
    if (FleetGuide::IsAt(FleetGuide::ChooseBlueCrewPos) || FleetGuide::IsAt(FleetGuide::ChooseGreenCrewPos)) {
        Start(IPointAtFirstRow());
    }
}

Task<> CrewRightCardsUI::IPointAtFirstRow() {
    const LoadingGuard loading;
    co_await NextFrame();
    // The rows take their places once the panel that has just come up is laid out.
    // An empty list has no row to wait for; the guide never sends the player to one, and must not hang on it.
    co_await Until([this] {
        const Ref<Node> first = ListView->CellAt(0);
        return Crews.empty() || (first && ListView->Get<Rect>()->LocalBounds().Contains(
                                              first->Get<Rect>()->BoundsIn(*ListView->Get<Rect>()).Center()));
    });
    // The wait also ends when the list is empty, so this is asked again before a cell is used.
    if (!Crews.empty()) {
        // The row that the guide points at stays under its finger.
        ListView->Locked = true;
        FleetGuide::NextStep(ListView->CellAt(0), 1);
    }
}

void CrewRightCardsUI::ChooseItem(int crewId) {
    if (!IsChange) {
        CrewCardsPanelUI::Ins->EquipCrewB(crewId);
        return;
    }
    // The pick is stored before the cells are refreshed, so that they can be redrawn with it
    // known.
    CurSelectedId = crewId;
    ListView->RefreshCells();
    if (CrewCardCompareUI::Ins) {
        CrewCardCompareUI::Ins->SetCard2(crewId);
    }
    CancelBtn->SetActive(true);
    ChangeBtn->SetActive(true);
    CancelBtn2->SetActive(false);
}

void CrewRightCardsUI::Change() {
    Audio::Play("ButtonOn");
    CrewCardsPanelUI::Ins->ChangeCurCrewB(CurSelectedId);
}

void CrewRightCardsUI::Back() {
    Audio::Play("ButtonOff");
    CrewCardsPanelUI::Ins->HideChangeCardsPanel();
}
