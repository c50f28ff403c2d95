/*
 * Draws a slot of a crew form and keeps its state. Init derives the state from the number of open
 * slots in the slot's group, and SetCrewId then puts a card in or takes it out. Clicks go to the
 * cards panel, which decides what they do.
 */
#include "ui/fleet/crew/CrewCardBtnUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewCardsPanelUI.h"

#include <algorithm>

REGISTER(CrewCardBtnUI);

namespace {

constexpr int SlotsPerGroup = 10;

} // namespace

void CrewCardBtnUI::Init(int index, int nextLvOpenType) {
    Index = index;
    // Slots count from 1, so slot 10 still falls in group 1 and slot 11 starts group 2.
    Group = (index - 1) / SlotsPerGroup + 1;
    const int open = GameData::MyPlayerInfo->crewOpenState.at(Group - 1);
    if (const auto row = CfgMgr::All().Find<Config::sailor_unlock>(index)) {
        NeedDiamond = row->gem_unlock();
        UnlockLvText->UpdateValue(fmt::format("[[lv]]{}", row->player_level()));
    }
    const int position = index - (Group - 1) * SlotsPerGroup;
    // With 4 slots open in group 2, slot 14 is at position 4 and empty, slot 15 is the next to
    // open, and slot 16 is locked.
    if (position <= open) {
        InitState(Empty);
    } else if (position == open + 1) {
        InitState(Group == nextLvOpenType ? OpensByLevel : OpensForGems);
    } else {
        InitState(Locked);
    }
}

void CrewCardBtnUI::InitState(int state) {
    Mask->SetActive(state == Locked);
    LockIcon->SetActive(state == Locked);
    GetNode()->Get<Button>()->SetInteractable(state != Locked);
    EmptyPanel->SetActive(state != Holds);
    UnlockLv->SetActive(state == OpensByLevel);
    UnlockDiamond->SetActive(state == OpensForGems);
    Icon->SetActive(state == Empty);
    State = state;
}

void CrewCardBtnUI::SetCrewId(int value) {
    // Giving 0 to a slot without a card stops here, so a locked or unopened slot keeps its state
    // when a form is drawn.
    if (value == crewId) {
        return;
    }
    crewId = value;
    if (CrewObj) {
        CrewObj->Destroy();
        CrewObj = nullptr;
    }
    const auto card = CfgMgr::GetRecordById<Config::sailor>(value);
    if (value != 0 && card) {
        CrewObj = CrewCardResourceMgr::Ins->InitCard(GetNode(), card->icon_name(), card->level(), card->color(), true);
        FitCard();
        InitState(Holds);
    } else {
        crewId = 0;
        InitState(Empty);
    }
}

void CrewCardBtnUI::FitCard() {
    const Vec2 room = Get<Rect>()->Size();
    const Vec2 card = CrewObj->Get<Rect>()->Size();
    if (card.x > 0 && card.y > 0) {
        // The smaller ratio keeps the whole card inside without distortion: a 200 by 300 card in a
        // 100 by 120 slot is scaled by 0.4.
        CrewObj->SetLocalScale(Vec3(std::min(room.x / card.x, room.y / card.y)));
    }
}

void CrewCardBtnUI::Onclick() {
    if (CrewCardsPanelUI::Ins) {
        CrewCardsPanelUI::Ins->SelectCard(this, true);
    }
}
