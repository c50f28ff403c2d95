/*
 * Lays the dismissal panel's flat list of card ids out in rows of two, with the owned counts taken
 * from GameData.
 */
#include "ui/fleet/crew/CrewCard2ItemUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/fleet/crew/CrewCardItemUI.h"
#include "ui/fleet/crew/CrewDismissPanelUI.h"

REGISTER(CrewCard2ItemUI);

namespace {

int OwnedOf(int id) {
    const auto owned = GameData::CrewList.ValueOr(id);
    return owned ? owned->ownnum() : 0;
}

} // namespace

void CrewCard2ItemUI::ScrollCellIndex(int idx) {
    const Ref<CrewDismissPanelUI> panel = CrewDismissPanelUI::Ins;
    if (!panel) {
        return;
    }
    // Row 3 takes ids[6] and ids[7]. With seven ids it has just ids[6], and its second card is
    // hidden; that card is shown again when the row is reused for a full pair.
    const int first = 2 * idx;
    const auto& ids = panel->Ids;
    if (first >= std::ssize(ids)) {
        return;
    }
    Item1->GetNode()->SetName(fmt::format("Card{}", first + 1));
    Item1->Init(ids[first], OwnedOf(ids[first]));
    const bool second = first + 1 < std::ssize(ids);
    Item2->GetNode()->SetActive(second);
    if (second) {
        Item2->GetNode()->SetName(fmt::format("Card{}", first + 2));
        Item2->Init(ids[first + 1], OwnedOf(ids[first + 1]));
    }
}
