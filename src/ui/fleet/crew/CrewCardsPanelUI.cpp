/*
 * Runs the crew form editor: thirty slots, a side panel that shows totals, cards to choose or one
 * card's details, and a fading list of forms. FormCrewIds holds the form on view and CurCrewCard
 * the selected slot. Methods ending in B ask for a change; StartChange sends it, and after a
 * success IChangeForm calls the matching method ending in E, which updates the slots. The result
 * is then written back to GameData.
 */
#include "ui/fleet/crew/CrewCardsPanelUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/crew/CrewBtnItemUI.h"
#include "ui/fleet/crew/CrewCardBtnUI.h"
#include "ui/fleet/crew/CrewCardCompareUI.h"
#include "ui/fleet/crew/CrewRightAttrUI.h"
#include "ui/fleet/crew/CrewRightCardDetailUI.h"
#include "ui/fleet/crew/CrewRightCardsUI.h"
#include "ui/fleet/crew/CrewSceneMgr.h"
#include "ui/fleet/crew/QuickOpenCrewDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

REGISTER(CrewCardsPanelUI);

namespace {

constexpr int Slots = 30;
constexpr int SlotsPerGroup = 10;
constexpr int Groups = 3;
constexpr float FadeSeconds = 0.15f;

// An empty slot or an unknown card counts as level 0, so it adds nothing to the form's total.
int LevelOf(int id) {
    const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
    return id != 0 && card ? card->level() : 0;
}

int ColourOf(int id) {
    const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
    return card ? card->color() : 0;
}

/// The form's thirty cards. What is missing, no number or no card is an empty slot, and entries past 30 are ignored.
std::vector<int> SlotsOf(const Msg::CrewForm& form) {
    std::vector<int> ids(Slots, 0);
    const auto entries = Split(form.formstr(), ',');
    for (int slot = 0; slot < Slots && slot < std::ssize(entries); ++slot) {
        const int id = TryParse<int>(entries[slot]).value_or(0);
        ids[slot] = CfgMgr::GetRecordById<Config::sailor>(id) ? id : 0;
    }
    return ids;
}

} // namespace

void CrewCardsPanelUI::OnCreate() {
    Ins = this;
    const int nextByLevel = GetNextOpenLvType();
    for (int k = 0; k < Slots; ++k) {
        // Slots are stored from 0 but numbered from 1: k = 10 finds "Card2_1", which gets index
        // 11. Code here that starts from a slot's Index subtracts 1 to reach its entry in Cards or
        // FormCrewIds.
        const Ref<CrewCardBtnUI> slot =
            CardsPanel->Find<CrewCardBtnUI>(fmt::format("Card{}_{}", k / SlotsPerGroup + 1, k % SlotsPerGroup + 1));
        slot->Init(k + 1, nextByLevel);
        Cards.push_back(slot);
    }
    FormCrewIds.assign(Slots, 0);
    BtnsList->Show(static_cast<int>(GameData::CrewFormList.size()));
}

void CrewCardsPanelUI::OnEnable() {
    // The list of forms starts closed at each showing. Clearing IsAnimaition matters as well,
    // because ShowForms returns at once while it is set.
    IsShow = false;
    IsAnimaition = false;
    FormsPanel->GetNode()->SetActive(false);
    FormsPanel->Alpha = 0;
    FormBtnArrow->SetLocalScale(Vec3(1));
    // Later showings draw the form anew, since a dismissal may have changed it meanwhile.
    if (curFormIndex >= 0) {
        SetForm(curFormIndex);
    }
    Start(IStart());
}

Task<> CrewCardsPanelUI::IStart() {
    if (curFormIndex < 0) {
        const LoadingGuard loading;
        co_await NextFrame();
        const auto ship = GameData::AllShips.ValueOr(GameData::MyPlayerInfo->nowShip);
        // CrewFromIndex counts from 1, so 3 opens the form at index 2. A missing ship or an index
        // outside the list falls back to the first form.
        const int form = ship ? ship->CrewFromIndex - 1 : 0;
        SetForm(form >= 0 && form < std::ssize(GameData::CrewFormList) ? form : 0);
        SelectCard(nullptr, false);
    }
    if (!GameData::IsGuide) {
        co_return;
    }
    co_await Until([] { return FleetGuide::IsAt(FleetGuide::TouchManageCrewBtn); });
    // The guide places a blue card, then a green one, and passes over a colour that the form holds already or that
    // the player has no card of: whatever he owns, it reaches its end.
    if (const Ref<Node> blue = GuideSlotFor(BlueCrew)) {
        FleetGuide::NextStep(blue, 1);
    } else if (const Ref<Node> green = GuideSlotFor(GreenCrew)) {
        FleetGuide::NextStep(green, 3);
    } else {
        FleetGuide::NextStep(nullptr, 5);
    }
}

// Finds the slot where the guide can have a card of this colour placed. It returns null if the
// form already holds the colour, if no copy is left over, or if the colour's group has no open
// empty slot.
Ref<Node> CrewCardsPanelUI::GuideSlotFor(int colour) const {
    const auto holds = std::ranges::any_of(FormCrewIds, [colour](int id) { return id != 0 && ColourOf(id) == colour; });
    const auto hasLeft = std::ranges::any_of(GameData::CrewList, [this, colour](const auto& entry) {
        const auto& [id, crew] = entry;
        // Copies already in the form are taken off: two owned and two placed leave none.
        return ColourOf(id) == colour && crew->ownnum() > std::ranges::count(FormCrewIds, id);
    });
    const int slot = ChekNext(colour, false);
    return !holds && hasLeft && slot >= 0 ? Cards.at(slot)->GetNode() : nullptr;
}

int CrewCardsPanelUI::GetNextOpenLvType() const {
    const auto& open = GameData::MyPlayerInfo->crewOpenState;
    // The group with the fewest open slots is the one that opens by level, and a tie goes to the
    // first: counts of 4, 3 and 3 give group 2.
    return static_cast<int>(std::ranges::min_element(open) - open.begin()) + 1;
}

// Returns the position in Cards, from 0, of the first open empty slot, or -1. Type 2 searches 10
// to 19; if that fails and nextType is set, the search covers the whole form. A type outside 1 to
// 3 has no group of its own.
int CrewCardsPanelUI::ChekNext(int type, bool nextType) const {
    const auto firstEmpty = [this](int from, int to) {
        for (int k = from; k < to; ++k) {
            if (Cards[k]->State == CrewCardBtnUI::Empty) {
                return k;
            }
        }
        return -1;
    };
    const int inGroup = type >= 1 && type <= Groups ? firstEmpty((type - 1) * SlotsPerGroup, type * SlotsPerGroup) : -1;
    return inGroup >= 0 || !nextType ? inGroup : firstEmpty(0, Slots);
}

void CrewCardsPanelUI::SetForm(int index) {
    if (index < 0 || index >= std::ssize(GameData::CrewFormList)) {
        return;
    }
    // Set before the cells are refreshed, because a row compares its index with the host's current
    // form to choose its background.
    curFormIndex = index;
    BtnsList->RefreshCells();
    ShowFormName();
    FormCrewIds = SlotsOf(*GameData::CrewFormList[index]);
    for (int k = 0; k < Slots; ++k) {
        Cards[k]->SetCrewId(FormCrewIds[k]);
    }
    LvText->SetText(std::to_string(LevelTotal()));
    SelectCard(nullptr, false);
}

void CrewCardsPanelUI::ShowFormName() {
    CrewBtnItemUI::ShowFormName(*FormName, curFormIndex);
}

int CrewCardsPanelUI::LevelTotal() const {
    int total = 0;
    for (const int id : FormCrewIds) {
        total += LevelOf(id);
    }
    return total;
}

// Routes a selection to the right side panel. No card clears the selection and shows the totals; a
// slot that can be opened brings up the dialog for opening it and leaves the selection as it was;
// a slot with a card shows its details, and an empty one the cards to choose from. With sound set,
// the call is ignored while the list of forms is open.
void CrewCardsPanelUI::SelectCard(const Ref<CrewCardBtnUI>& card, bool withSound) {
    if (withSound) {
        if (IsShow) {
            return;
        }
        Audio::Play("ButtonOn");
    }
    if (!card) {
        CurCrewCard = nullptr;
        SelectedIcon->SetActive(false);
        ShowAttrPanel();
        return;
    }
    if (card->State == CrewCardBtnUI::OpensByLevel || card->State == CrewCardBtnUI::OpensForGems) {
        // QuickOpenE takes the slot to update from here, after the dialog.
        QuickOpenCrewPos = card;
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("QuickOpenCrewDialog")) {
            dialog->Get<QuickOpenCrewDialogMgr>()->Init(fmt::format("[[cost_diamond_open_crew{}]]", card->Group),
                                                        card->NeedDiamond);
        }
        return;
    }
    CurCrewCard = card;
    SelectedIcon->SetParent(card->GetNode());
    SelectedIcon->SetActive(true);
    if (card->CrewId() != 0) {
        ShowCardDetailPanel(card->CrewId());
    } else {
        ShowCardsPanel(card->Group, false);
    }
}

void CrewCardsPanelUI::ShowOnly(const Ref<Node>& panel, std::string_view title) {
    RightTitle->UpdateValue(title);
    RightAttrPanel->GetNode()->SetActive(panel == RightAttrPanel->GetNode());
    RightCardsPanel->GetNode()->SetActive(panel == RightCardsPanel->GetNode());
    RightCardDetailPanel->GetNode()->SetActive(panel == RightCardDetailPanel->GetNode());
}

void CrewCardsPanelUI::ShowAttrPanel() {
    ShowOnly(RightAttrPanel->GetNode(), "[[attribute]]");
    RightAttrPanel->Init();
}

void CrewCardsPanelUI::ShowCardsPanel(int type, bool isChange) {
    ShowOnly(RightCardsPanel->GetNode(), "[[crew]]");
    RightCardsPanel->Init(type, isChange);
}

void CrewCardsPanelUI::ShowCardDetailPanel(int id) {
    ShowOnly(RightCardDetailPanel->GetNode(), "[[crew_replace]]");
    RightCardDetailPanel->Init(id);
}

// Needs a selected slot, since its group and card are read without a check. The comparison takes
// the place of the slots and the bottom bar until HideChangeCardsPanel puts them back.
void CrewCardsPanelUI::ShowChangeCardsPanel() {
    ShowCardsPanel(CurCrewCard->Group, true);
    ComparePanel->GetNode()->SetActive(true);
    ComparePanel->Init(CurCrewCard->CrewId());
    CardsPanel->SetActive(false);
    Bottom->SetActive(false);
}

void CrewCardsPanelUI::HideChangeCardsPanel() {
    SelectCard(nullptr, false);
    // Hidden slots are the sign that a swap is in progress; otherwise clearing the selection is
    // all there is to do.
    if (!CardsPanel->Active()) {
        ComparePanel->GetNode()->SetActive(false);
        CardsPanel->SetActive(true);
        Bottom->SetActive(true);
    }
}

void CrewCardsPanelUI::StartChange(int crewIndex, int oldCrewId, int newCrewId) {
    // One change runs at a time, and further requests are dropped rather than queued. The slot and
    // form numbers sent count from 1, with 0 for the whole form.
    if (!changing) {
        changing = Start(IChangeForm(curFormIndex + 1, crewIndex, oldCrewId, newCrewId));
    }
}

void CrewCardsPanelUI::EquipCrewB(int id) {
    if (CurCrewCard) {
        StartChange(CurCrewCard->Index, 0, id);
        return;
    }
    // With no slot selected, the card goes to the first open empty slot of its own colour; if
    // there is none, nothing is sent.
    const int slot = ChekNext(ColourOf(id), false);
    if (slot >= 0) {
        StartChange(slot + 1, 0, id);
    }
}

void CrewCardsPanelUI::ChangeCurCrewB(int id) {
    if (CurCrewCard && id != 0) {
        StartChange(CurCrewCard->Index, CurCrewCard->CrewId(), id);
    }
}

void CrewCardsPanelUI::RemoveCurCrewB() {
    if (CurCrewCard) {
        StartChange(CurCrewCard->Index, CurCrewCard->CrewId(), 0);
    }
}

void CrewCardsPanelUI::ClearCurFormB() {
    StartChange(0, 0, 0);
}

// Sends a change and applies it here once it is accepted. The arguments tell its kind: slot 0
// clears the form, and for slot 5 an old and new id of 0 and 12 place card 12, 12 and 0 remove it,
// and 12 and 30 replace it.
Task<> CrewCardsPanelUI::IChangeForm(int crewFormIndex, int crewIndex, int oldCrewId, int newCrewId) {
    const LoadingGuard loading;
    const bool ok = co_await MainClient::Ins->ChangeCrewForm(crewFormIndex, crewIndex, oldCrewId, newCrewId);
    if (ok) {
        if (crewIndex == 0) {
            ClearCurFormE();
        } else if (oldCrewId == 0 && newCrewId > 0) {
            EquipCrewE(newCrewId);
            if (FleetGuide::IsAt(FleetGuide::ChooseBlueCrew)) {
                // This runs after EquipCrewE, so the new card already counts in FormCrewIds when
                // the guide looks for a slot for a green one.
                if (const Ref<Node> green = GuideSlotFor(GreenCrew)) {
                    FleetGuide::NextStep(green, 1);
                } else {
                    FleetGuide::NextStep(nullptr, 3);
                }
            } else if (FleetGuide::IsAt(FleetGuide::ChooseGreenCrew)) {
                FleetGuide::NextStep(nullptr, 1);
            }
        } else if (oldCrewId > 0) {
            newCrewId == 0 ? RemoveCurCrewE() : ChangeCurCrewE(newCrewId);
        }
    }
    if (crewFormIndex >= 1 && crewFormIndex <= std::ssize(GameData::CrewFormList)) {
        std::vector<std::string> texts;
        // Empty slots are written as 0, which keeps the later cards at their positions when
        // SlotsOf splits the string again.
        for (const int id : FormCrewIds) {
            texts.push_back(std::to_string(id));
        }
        GameData::CrewFormList[crewFormIndex - 1]->set_formstr(Join(texts, ","));
    }
    if (CrewSceneMgr::Ins) {
        CrewSceneMgr::Ins->CheckForm();
    }
}

// Changes a slot, counted from 0, and keeps the id list, the drawn card and the level total in
// step.
void CrewCardsPanelUI::SetSlot(int slot, int id) {
    FormCrewIds.at(slot) = id;
    Cards.at(slot)->SetCrewId(id);
    LvText->SetText(std::to_string(LevelTotal()));
}

void CrewCardsPanelUI::EquipCrewE(int id) {
    if (CurCrewCard) {
        const Ref<CrewCardBtnUI> slot = CurCrewCard;
        SetSlot(slot->Index - 1, id);
        ShowCardsPanel(slot->Group, false);
        // The slot just filled now holds a card, so the search passes over it. A full group moves
        // the selection to the first empty slot anywhere in the form, and a full form clears it.
        const int next = ChekNext(slot->Group, true);
        SelectCard(next >= 0 ? Cards[next] : nullptr, false);
    } else if (const int next = ChekNext(ColourOf(id), false); next >= 0) {
        SetSlot(next, id);
        ShowCardsPanel(0, false);
    }
    Audio::Play("EquipCrew");
}

void CrewCardsPanelUI::ChangeCurCrewE(int id) {
    // The slot is filled first, because leaving the comparison clears CurCrewCard.
    SetSlot(CurCrewCard->Index - 1, id);
    HideChangeCardsPanel();
    Audio::Play("EquipCrew");
}

void CrewCardsPanelUI::RemoveCurCrewE() {
    const Ref<CrewCardBtnUI> slot = CurCrewCard;
    SetSlot(slot->Index - 1, 0);
    // The slot stays selected, so the next card chosen goes into it.
    ShowCardsPanel(slot->Group, false);
    Audio::Play("RemoveCrew");
}

void CrewCardsPanelUI::ClearCurFormE() {
    for (int k = 0; k < Slots; ++k) {
        // SetCrewId ignores 0 for a slot without a card, so unopened slots stay as they are.
        SetSlot(k, 0);
    }
    Audio::Play("RemoveCrew");
    SelectCard(nullptr, false);
}

// Marks the remembered slot as open and moves the "opens next" marks on. It expects crewOpenState
// to count the new slot already. If counts of 4, 4 and 4 become 5, 4 and 4 by level, slot 15 in
// group 2 is now the one opening by level, and slot 6 in group 1 opens for gems.
void CrewCardsPanelUI::QuickOpenE() {
    const Ref<CrewCardBtnUI> opened = QuickOpenCrewPos;
    const int before = opened->State;
    opened->InitState(CrewCardBtnUI::Empty);
    if (before == CrewCardBtnUI::OpensByLevel) {
        const int group = GetNextOpenLvType();
        const int open = GameData::MyPlayerInfo->crewOpenState.at(group - 1);
        // If even the group with the fewest open slots has all ten, nothing is left to mark.
        if (open > SlotsPerGroup - 1) {
            return;
        }
        Cards.at((group - 1) * SlotsPerGroup + open)->InitState(CrewCardBtnUI::OpensByLevel);
        // When the same group opens by level again, its next slot was marked just above and must
        // not be turned into one for gems.
        if (group == opened->Group) {
            return;
        }
    }
    // Index counts from 1, so Cards.at(Index) is the slot after the opened one. Slots 10, 20 and
    // 30 end their groups and have no successor there.
    if (opened->Index % SlotsPerGroup != 0) {
        Cards.at(opened->Index)->InitState(CrewCardBtnUI::OpensForGems);
    }
}

void CrewCardsPanelUI::FormBtnOnclick(int index) {
    Audio::Play("ButtonOn");
    if (index != curFormIndex) {
        SetForm(index);
    }
    // The rows belong to the open list, so this toggle closes it, also when the current form was
    // picked again.
    ShowForms();
}

void CrewCardsPanelUI::ShowForms() {
    if (IsAnimaition) {
        return;
    }
    Audio::Play("ButtonOn");
    IsAnimaition = true;
    // The panel has to be active before the fade for an opening to be seen; on closing it is
    // switched off when the fade ends.
    FormsPanel->GetNode()->SetActive(true);
    // The first time, the list opens on the form on view; later it stays where the player left it.
    if (!IsShow && !hasInit) {
        hasInit = true;
        BtnsList->RefillCells(std::max(curFormIndex, 0));
    }
    const float target = IsShow ? 0 : 1;
    Tween::Number(this, FormsPanel->Alpha, target, FadeSeconds, [this](float alpha) {
        FormsPanel->Alpha = alpha;
    }).OnComplete(this, [this] {
        IsAnimaition = false;
        // IsShow changes at the end of the fade, so until then it still tells the state the fade
        // started from.
        IsShow = !IsShow;
        FormsPanel->GetNode()->SetActive(IsShow);
        FormBtnArrow->SetLocalScale(Vec3(1, IsShow ? -1 : 1, 1));
        if (IsShow) {
            BtnsList->RefreshCells();
        }
    });
}

void CrewCardsPanelUI::ShowRename() {
    Audio::Play("ButtonOn");
    RenameField->GetNode()->SetActive(true);
    RenameField->SetText(FormName->GetText()->PlainText());
    RenameField->Focus();
}

void CrewCardsPanelUI::Rename() {
    Audio::Play("ButtonOn");
    // The field closes before the name is checked, so an empty name ends the renaming with a
    // prompt.
    RenameField->GetNode()->SetActive(false);
    const std::string name = RenameField->GetText();
    if (name.empty()) {
        MenuMgr::Ins->ShowPromptDialog("[[name_empty_prompt]]", 1);
        return;
    }
    Start(IRename(curFormIndex + 1, name));
}

// The name is taken by value so that the coroutine has its own copy, since Rename returns while
// the request is still under way.
Task<> CrewCardsPanelUI::IRename(int formIndex, std::string name) {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->ChangeCrewFormName(formIndex, name);
    if (result == Msg::ChangeCrewFormNameA::Success) {
        // The heading and the rows read the name from GameData, not from the text typed in.
        ShowFormName();
        BtnsList->RefreshCells();
    } else if (result == Msg::ChangeCrewFormNameA::Err_Sensitive) {
        MenuMgr::Ins->ShowPromptDialog("[[name_sensitive_prompt]]", 1);
    }
}
