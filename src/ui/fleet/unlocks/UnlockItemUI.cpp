/*
 * Fills one cell of the arena list from the groups that UnlockItemSceneMgr has built.
 * ScrollCellIndex turns the row into an arena level, then looks up its texts, its lock and its
 * ids, and ShowSlots spreads those ids over the slots.
 */
#include "ui/fleet/unlocks/UnlockItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/unlocks/UnlockItemSceneMgr.h"
#include "ui/fleet/unlocks/UnlockSlotUI.h"
#include "ui/menu/root/Unlocks.h"

REGISTER(UnlockItemUI);

void UnlockItemUI::ShowSlots(const std::vector<Ref<UnlockSlotUI>>& slots, const std::vector<int>& ids, bool captains,
                             bool locked) const {
    // Slots without an id are switched off, and ids beyond the slots are not drawn: six ids in
    // four slots show the first four.
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const bool shown = slot < std::ssize(ids);
        slots[slot]->GetNode()->SetActive(shown);
        if (shown) {
            captains ? slots[slot]->InitCaptain(ids[slot], locked) : slots[slot]->InitShip(ids[slot], locked);
        }
    }
}

void UnlockItemUI::ScrollCellIndex(int idx) {
    const Ref<UnlockItemSceneMgr> list = UnlockItemSceneMgr::Ins;
    // Without the list's screen there is nothing to read, and the cell keeps what it shows.
    if (!list) {
        return;
    }
    // Rows count from 0 and arenas from 1, so row 0 is arena 1.
    const int level = idx + 1;
    GetNode()->SetName(fmt::format("Arena{}", level));
    if (idx < std::ssize(list->LeagueLvSprs)) {
        Icon->SetSprite(list->LeagueLvSprs[idx]);
    }
    NameText->UpdateValue(fmt::format("[[league_lv{}]]", level));
    const auto arena = CfgMgr::GetRecordByLv<Config::arena>(level);
    ScoreText->SetText(fmt::format("{}+", arena ? arena->score() : 0));
    // A player at arena 3 sees arena 3 open and arena 4 locked.
    const bool locked = Unlocks::ArenaLevel() < level;
    const auto& ships = list->ShipItemIds[level];
    const auto& captains = list->CaptainItemIds[level];
    ShowSlots(ShipItems, ships, false, locked);
    ShowSlots(CaptainItems, captains, true, locked);
    ShipComingSoonLabel->SetActive(ships.empty());
    CaptainComingSoonLabel->SetActive(captains.empty());
    const auto unlocks = CfgMgr::Settings<Config::unlock_sys>();
    const bool opensMode = level == unlocks->battle3() || level == unlocks->battle5();
    UnlockModeBg->SetActive(opensMode);
    // For an arena that opens no mode this still picks the second text, which stays unseen because
    // its background is off.
    UnlockModeText->UpdateValue(level == unlocks->battle3() ? "[[unlock_battle3]]" : "[[unlock_battle5]]");
}
