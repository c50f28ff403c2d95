/*
 * Draws the chests of GameData::BattleChests, keyed by slot number from 1, in the widgets of
 * BoxList, indexed from 0. InitBoxList starts a queued chest if none is running, then works out
 * and shows the state of each slot; CountDownChests calls it again when a timer ends. Ready is not
 * stored in the chest but follows from its OpenTime and the clock.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/PassProgress.h"
#include "engine/audio/Audio.h"
#include "ui/menu/main_panel/ChestSlotUI.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

constexpr int NoChest = -1;
constexpr int LastBeginnerLevel = 3;
constexpr int OpenWhenOver = 2;

bool IsLocked(const MyChest& chest) {
    return chest.State == MyChest::Locked;
}

bool IsUnlocking(const MyChest& chest) {
    return chest.State == MyChest::Unlocking && chest.OpenTime > DateTime::Now();
}

bool IsReady(const MyChest& chest) {
    // An OpenTime equal to now already counts as ready, so this test and IsUnlocking leave no gap
    // between them.
    return chest.State == MyChest::Unlocking && chest.OpenTime <= DateTime::Now();
}

/// The number of the first slot whose chest is like that, or 0.
int FirstSlot(bool (*matches)(const MyChest&)) {
    // Slots count from 1, which leaves 0 free to mean that none matches.
    for (const auto& [slot, chest] : GameData::BattleChests) {
        if (matches(*chest)) {
            return slot;
        }
    }
    return 0;
}

/// The server does the same by itself, and does not say so.
void StartQueuedChest() {
    // Goes round again if the chest just started is ready at once, as with an OpenNeed of 0. Each
    // round takes one chest out of the queue, so the loop ends.
    while (FirstSlot(IsUnlocking) == 0) {
        const int queued = FirstSlot([](const MyChest& chest) { return chest.State == MyChest::Queued; });
        if (queued == 0) {
            return;
        }
        MyChest& chest = *GameData::BattleChests.at(queued);
        chest.State = MyChest::Unlocking;
        chest.OpenTime = DateTime::Now() + Duration::FromSeconds(chest.OpenNeed);
    }
}

ChestSlotUI::State StateOf(const Shared<MyChest>& chest) {
    if (!chest) {
        return ChestSlotUI::Empty;
    }
    if (chest->State == MyChest::Queued) {
        return ChestSlotUI::Queued;
    }
    if (chest->State == MyChest::Unlocking) {
        return IsReady(*chest) ? ChestSlotUI::Ready : ChestSlotUI::Unlocking;
    }
    const bool hasPaidPass = PassProgress::HoldsVip();
    // A chest can queue only behind a running one and only while no other waits; with nothing
    // running it is simply locked.
    const bool canQueue = hasPaidPass && FirstSlot(IsUnlocking) != 0 && GameData::GetWaitOpenChest() == NoChest;
    return canQueue ? ChestSlotUI::CanQueue : ChestSlotUI::Locked;
}

std::string_view HintFor(ChestSlotUI::State state) {
    if (state == ChestSlotUI::CanQueue) {
        return "[[line_up_enabel]]";
    }
    // A chest whose timer is over does not keep the hint away.
    const bool isAnyRunning =
        FirstSlot([](const MyChest& chest) { return IsUnlocking(chest) || chest.State == MyChest::Queued; }) != 0;
    return state == ChestSlotUI::Locked && !isAnyRunning ? "[[tap_to_unlock]]" : "";
}

} // namespace

void MainSceneMgr::InitBoxList() {
    StartQueuedChest();
    for (int index = 0; index < std::ssize(BoxList); ++index) {
        SetBoxUiByState(index, StateOf(GameData::BattleChests.ValueOr(index + 1)));
    }
}

void MainSceneMgr::SetBoxUiByState(int index, int state) {
    const Shared<MyChest> chest = GameData::BattleChests.ValueOr(index + 1);
    // A missing chest or a state out of range is drawn as an empty slot.
    const bool isFilled = chest && state >= ChestSlotUI::Locked && state <= ChestSlotUI::CanQueue;
    const auto shown = isFilled ? static_cast<ChestSlotUI::State>(state) : ChestSlotUI::Empty;
    BoxList.at(index)->Show(shown, chest, BoxSprs.at(isFilled ? chest->Quality : 0));
    BoxList.at(index)->ShowHint(HintFor(shown));
}

void MainSceneMgr::CountDownChests() {
    for (int index = 0; index < std::ssize(BoxList); ++index) {
        const Shared<MyChest> chest = GameData::BattleChests.ValueOr(index + 1);
        // Tests the state on display, because the chest itself stays Unlocking after its time is
        // over and would cause a full redraw on every frame.
        if (!chest || BoxList[index]->Shown() != ChestSlotUI::Unlocking) {
            continue;
        }
        if (const int seconds = GameData::GetNowTimeSpanSec(chest->OpenTime); seconds > 0) {
            BoxList[index]->ShowTimeLeft(seconds);
        } else {
            // All slots are redrawn, since the end of one timer can start the queued chest and
            // change what the other slots offer.
            InitBoxList();
        }
    }
}

void MainSceneMgr::OpenBox(int index) {
    const Shared<MyChest> chest = GameData::BattleChests.ValueOr(index);
    if (!chest) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // A locked, queued or still unlocking chest gets the dialog instead.
    if (IsReady(*chest)) {
        MenuMgr::Ins->OpenBox(index, OpenWhenOver);
    } else {
        MenuMgr::Ins->ShowOpenBox(index);
    }
}

int MainSceneMgr::CheckNewChest() {
    return FirstSlot(IsLocked);
}

int MainSceneMgr::CheckNewChest2() {
    // Gives 0 while a chest is unlocking, even if others are locked; a chest that is ready does
    // not count as unlocking.
    return FirstSlot(IsUnlocking) == 0 ? FirstSlot(IsLocked) : 0;
}

int MainSceneMgr::CheckNewChest3() {
    return GameData::MyPlayerInfo->lv <= LastBeginnerLevel ? FirstSlot(IsReady) : 0;
}
