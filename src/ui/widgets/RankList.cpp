/*
 * Drives a recycled list and a pinned copy of the player's own row from one zero-based index. Show
 * stores that index, and the tap and the jump rely on it, doing nothing while it is -1. The static
 * helpers format places and changes for the rows and keep no state.
 */
#include "ui/widgets/RankList.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/common/language/LanguageLabel.h"

#include <algorithm>
#include <cstdlib>

REGISTER(RankList);

namespace {

constexpr std::int64_t LargestChangeShown = 999;

} // namespace

void RankList::Show(int count, int own) {
    // An index outside the list counts as no own entry, so the later steps need no range check.
    ownIndex = own >= 0 && own < count ? own : -1;
    Rows->Show(count);
    if (const Ref<Control> button = Own->Get<Control>()) {
        button->SetInteractable(ownIndex >= 0);
    }
    if (ownIndex < 0) {
        return;
    }
    // The pinned row is filled by the same cell code as the list's rows, wherever in its subtree
    // the cells sit.
    for (const Ref<Component>& component : Own->GetAllBelow<Component>()) {
        if (auto* cell = dynamic_cast<ListCell*>(component.Get())) {
            cell->ScrollCellIndex(ownIndex);
        }
    }
}

// Place 10 of 100 gives 10 - 1 - 2 = 7, so rows 7, 8 and 9 put it third. Place 1 is held at 0, and
// place 99 at 95, the last start that still fills the view.
int RankList::JumpStart(int place, int rows) {
    constexpr int RowsAbove = 2;
    constexpr int RowsInView = 5;
    const int last = rows <= RowsInView ? 0 : rows - RowsInView;
    return std::clamp(place - 1 - RowsAbove, 0, last);
}

void RankList::JumpToOwn() {
    if (ownIndex >= 0) {
        // The index counts from 0 and places from 1, hence the step up.
        Rows->RefillCells(JumpStart(ownIndex + 1, Rows->Count()));
    }
}

void RankList::OnOwnClick() {
    if (ownIndex >= 0) {
        Audio::Play(SoundMgr::ButtonOn);
        JumpToOwn();
    }
}

std::string RankList::PlaceText(int place, int lastPlace) {
    if (place <= 0) {
        return "-";
    }
    if (place > lastPlace) {
        return std::to_string(lastPlace) + "+";
    }
    return std::to_string(place);
}

void RankList::ShowChange(Image& arrow, Text& amount, int change) {
    arrow.GetNode()->SetActive(change != 0);
    amount.GetNode()->SetActive(change != 0);
    if (change == 0) {
        return;
    }
    arrow.SetSprite(Sprite::Get(change > 0 ? "icons/arrow_up" : "icons/arrow_down"));
    arrow.SetColor(Theme::GetColor(change > 0 ? "good" : "bad"));
    // Widened to 64 bits first, because the absolute value of the smallest int does not fit in an
    // int.
    amount.SetText(std::to_string(std::min(std::abs(std::int64_t{change}), LargestChangeShown)));
}
