/*
 * Sells off spare crew cards by whole levels. Opening the dialog works out how many copies of each
 * card the forms need. Each level toggle then rebuilds that level's share of `LvIds` and
 * `Selected`, and the token total and the button's state follow from those two maps. Dismissing
 * sends `Selected` as one request, and on success the other crew views are refreshed and every
 * toggle is switched off.
 */
#include "ui/fleet/crew/CrewDismissCardDialogMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/CrewCards.h"
#include "ui/common/LoadingGuard.h"
#include "ui/fleet/crew/CrewDismissPanelUI.h"
#include "ui/fleet/crew/CrewSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(CrewDismissCardDialogMgr);

void CrewDismissCardDialogMgr::OnCreate() {
    GetToken->SetText("0");
    // Copies add up within a form, but across forms only the largest count is kept, so the same
    // copies serve every form. A card held twice in one form and once in another reserves 2, not
    // 3. Slots that are not a positive number count as empty.
    for (const auto& form : GameData::CrewFormList) {
        std::map<int, int> counts;
        for (const auto& slot : Split(form->formstr(), ',')) {
            if (const int id = TryParse<int>(slot).value_or(0); id > 0) {
                ++counts[id];
            }
        }
        for (const auto& [id, count] : counts) {
            FormsContainsCrew[id] = std::max(FormsContainsCrew[id], count);
        }
    }
    CheckDismissBtnEnable();
}

void CrewDismissCardDialogMgr::BtnOnclick(int index) {
    Audio::Play("ButtonOn");
    SetSelected(index, !LvBtns.at(index)->Find("Light")->Active());
}

void CrewDismissCardDialogMgr::SetSelected(int index, bool isSelected) {
    const int level = index + 1;
    const Ref<Node>& toggle = LvBtns.at(index);
    toggle->Find("Light")->SetActive(isSelected);
    // The level's earlier picks go first, so selecting it again recounts the spare copies instead
    // of adding to old ones. `LvIds` and `Selected` must change together, because `GetTokenByLv`
    // looks up every listed id with `at`.
    for (const int id : LvIds[level]) {
        Selected.erase(id);
    }
    LvIds.erase(level);
    int total = 0;
    if (isSelected) {
        for (const auto& [id, crew] : GameData::CrewList) {
            const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
            // With 5 copies owned and at most 2 in any one form, 3 are spare. A card whose copies
            // are all needed gives 0 or less and is passed over.
            const int spare = crew->ownnum() - (FormsContainsCrew.contains(id) ? FormsContainsCrew.at(id) : 0);
            if (!card || card->level() != level || spare < 1) {
                continue;
            }
            LvIds[level].push_back(id);
            Selected[id] = spare;
            total += spare;
        }
    }
    toggle->Find<Text>("Num")->SetText(fmt::format("×{}", total));
    ShowTotal();
    CheckDismissBtnEnable();
}

// A level that is not selected is worth 0. Otherwise the gain per copy is multiplied by all copies
// chosen: at 10 tokens each, two cards with 3 and 2 spare copies give 50.
int CrewDismissCardDialogMgr::GetTokenByLv(int lv) const {
    const auto ids = LvIds.find(lv);
    if (ids == LvIds.end()) {
        return 0;
    }
    int copies = 0;
    for (const int id : ids->second) {
        copies += Selected.at(id);
    }
    return CrewCards::DismissGain(CfgMgr::All(), lv) * copies;
}

void CrewDismissCardDialogMgr::ShowTotal() {
    int tokens = 0;
    for (const auto& [level, ids] : LvIds) {
        tokens += GetTokenByLv(level);
    }
    GetToken->SetText(std::to_string(tokens));
}

void CrewDismissCardDialogMgr::CheckDismissBtnEnable() {
    Btn->SetInteractable(!Selected.empty());
}

void CrewDismissCardDialogMgr::DismissBtnOnclick() {
    Audio::Play("ButtonOn");
    if (!running && !Selected.empty()) {
        running = Start(IDismiss());
    }
}

Task<> CrewDismissCardDialogMgr::IDismiss() {
    // Lives in the coroutine's frame, so it is held across the wait for the server and released on
    // either way out.
    const LoadingGuard loading;
    std::vector<Msg::Crew> crews;
    for (const auto& [id, count] : Selected) {
        Msg::Crew& crew = crews.emplace_back();
        crew.set_id(id);
        crew.set_ownnum(count);
    }
    const Msg::DismissAllCrewA answer = co_await MainClient::Ins->DismissAllCrew(crews);
    // A refusal leaves the selection and the toggles as they were.
    if (answer.rlt() != Msg::DismissAllCrewA::Success) {
        co_return;
    }
    if (CrewDismissPanelUI::Ins) {
        CrewDismissPanelUI::Ins->CardChangeNum();
    }
    CrewDismissPanelUI::ShowTokenGain(answer.crewtoken());
    if (CrewSceneMgr::Ins) {
        CrewSceneMgr::Ins->CheckForm();
    }
    Selected.clear();
    LvIds.clear();
    // Passing false also resets each toggle's light and count, and brings the total to 0 and the
    // button to disabled.
    for (int index = 0; index < std::ssize(LvBtns); ++index) {
        SetSelected(index, false);
    }
    Audio::Play("SellCrew");
}
