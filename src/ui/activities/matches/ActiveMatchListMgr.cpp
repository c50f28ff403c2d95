/*
 * Shows the event matches as a list of cards and keeps them in order. Both opening the panel and a
 * newly fetched list lead to ReloadList, which sorts the shared list before handing its length to
 * the view.
 */
#include "ui/activities/matches/ActiveMatchListMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/activities/matches/MatchLook.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

REGISTER(ActiveMatchListMgr);

void ActiveMatchListMgr::OnCreate() {
    Ins = this;
    MenuMgr::Ins->ActiveMatchListChangeLitener.Join(this, &ActiveMatchListMgr::OnActiveMacthListChange);
}

void ActiveMatchListMgr::OnDestroy() {
    if (Ins.Get() == this) {
        Ins = nullptr;
    }
}

void ActiveMatchListMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ActiveMatchListMgr::BackMain});
    Start(IReloadNextFrame());
}

// The list knows its width only once the panel has its place in the menu.
Task<> ActiveMatchListMgr::IReloadNextFrame() {
    co_await NextFrame();
    ReloadList();
}

void ActiveMatchListMgr::ReloadList() {
    // This reorders GameData's own list, so a place noted earlier may now mean another match; find
    // it again by matchId. Matches that rank equal keep their order.
    std::ranges::stable_sort(GameData::ActiveMatchList,
                             [](const auto& x, const auto& y) { return MatchLook::ListsBefore(*x, *y); });
    ListView->Show(static_cast<int>(GameData::ActiveMatchList.size()));
}

void ActiveMatchListMgr::OnActiveMacthListChange() {
    // A hidden panel skips the work, as OnEnable reloads it.
    if (GetNode()->ActiveInScene()) {
        ReloadList();
    }
}

void ActiveMatchListMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
