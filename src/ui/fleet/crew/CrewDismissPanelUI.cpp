/*
 * Lists the crew cards that pass two filters, one by type and one by level. Choosing a filter
 * moves the highlight between its buttons and rebuilds `Ids` from the card table, from which the
 * list gets its row count. The token balance is set at once when the panel is enabled, but counts
 * up after a dismissal's gain has been shown.
 */
#include "ui/fleet/crew/CrewDismissPanelUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/fleet/TokenGainMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChoiceTabs.h"
#include "ui/widgets/CountUp.h"

#include <algorithm>
#include <array>
#include <span>

REGISTER(CrewDismissPanelUI);

namespace {

constexpr float CountSeconds = 0.3f;

/// The effects of each group, by the codes in a card's `column_number`; group 0 takes every card.
const std::array<std::vector<int>, 8> GroupCodes{{
    {},
    {1, 2},
    {4, 5, 6},
    {7, 8, 9, 10, 11, 12},
    {13, 14, 15, 16},
    {20, 21, 22},
    {17, 18, 19},
    {3},
}};

// A type outside the table filters nothing. One matching code is enough, so a card with codes 1
// and 4 appears under both group 1 and group 2.
bool InGroup(const Config::sailor::Record& card, int type) {
    if (type <= 0 || type >= std::ssize(GroupCodes)) {
        return true;
    }
    return std::ranges::any_of(card.column_number(), [&](int code) {
        return std::ranges::find(GroupCodes[type], code) != GroupCodes[type].end();
    });
}

} // namespace

void CrewDismissPanelUI::OnCreate() {
    Ins = this;
}

void CrewDismissPanelUI::OnEnable() {
    CrewTokenText->Get<CountUp>()->Set(GameData::MyPlayerInfo->crewToken);
    // Both filters are reset without a refresh, so the list is built once, after both have their
    // new values.
    ChangeType(0, false);
    ChangeLv(0, false);
    InitList();
}

// Equal indices skip the switching off but still mark the button, which the reset to 0 relies on
// when 0 is already current. Indices outside the list are ignored. A null `unselected` leaves the
// label colours alone.
void CrewDismissPanelUI::Choose(const std::vector<Ref<Button>>& buttons, int from, int to, const Color* unselected) {
    if (from != to && from >= 0 && from < std::ssize(buttons)) {
        ChoiceTabs::SetChosen(buttons[from], false);
        if (unselected) {
            buttons[from]->GetNode()->Find<Text>("Text")->SetColor(*unselected);
        }
    }
    if (to >= 0 && to < std::ssize(buttons)) {
        ChoiceTabs::SetChosen(buttons[to], true);
        if (unselected) {
            buttons[to]->GetNode()->Find<Text>("Text")->SetColor(Color::White);
        }
    }
}

void CrewDismissPanelUI::ChangeType(int type, bool needRefreshList) {
    // Needs the old `CurType` to switch off the previous button, so the field is updated only
    // afterwards.
    Choose(TypeBtns, CurType, type, &UnSelectedTextColor);
    CurType = type;
    if (needRefreshList) {
        InitList();
    }
}

void CrewDismissPanelUI::ChangeLv(int lv, bool needRefreshList) {
    Choose(LvBtns, CurLv, lv, nullptr);
    CurLv = lv;
    if (needRefreshList) {
        InitList();
    }
}

void CrewDismissPanelUI::TypeBtnOnclick(int type) {
    Audio::Play("ButtonOn");
    ChangeType(type, true);
}

void CrewDismissPanelUI::LvBtnOnclick(int lv) {
    Audio::Play("ButtonOn");
    ChangeLv(lv, true);
}

void CrewDismissPanelUI::InitList() {
    Ids.clear();
    for (const auto& card : CfgMgr::GetTable<Config::sailor>()->records()) {
        if ((CurLv == 0 || card.level() == CurLv) && InGroup(card, CurType)) {
            Ids.push_back(card.id());
        }
    }
    // Two cards share a row, rounded up: 7 cards need 4 rows, and none need 0.
    ListView->Show(static_cast<int>((Ids.size() + 1) / 2));
}

void CrewDismissPanelUI::BatchDismiss() {
    Audio::Play("ButtonOn");
    MenuMgr::Ins->ShowDialog("CrewDismissCardDialog");
}

void CrewDismissPanelUI::RefreshToken() {
    CrewTokenText->Get<CountUp>()->CountTo(GameData::MyPlayerInfo->crewToken, CountSeconds);
}

void CrewDismissPanelUI::CardChangeNum() {
    // `Ids` does not depend on the copies owned, so redrawing the cells is enough and the filtered
    // list stays as it is.
    ListView->RefreshCells();
}

void CrewDismissPanelUI::ShowTokenGain(int tokens) {
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("GetCrewTokenPanel")) {
        // The callback is not bound to this panel, since the function is static and can be called
        // without one. It looks up `Ins` only when it runs.
        dialog->Get<TokenGainMgr>()->Init(tokens, {Object::Forever(), [] {
                                                       if (Ins) {
                                                           Ins->RefreshToken();
                                                       }
                                                   }});
    }
}
