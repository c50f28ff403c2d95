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

namespace {

bool ComesFirst(const Shared<MyActiveMatchInfo>& x, const Shared<MyActiveMatchInfo>& y) {
    const bool xSettled = MatchLook::StateOf(*x) == MatchLook::State::Settled;
    const bool ySettled = MatchLook::StateOf(*y) == MatchLook::State::Settled;
    if (xSettled != ySettled) {
        return xSettled;
    }
    const int xOpen = GameData::GetNowTimeSpanSec(x->curEndTime);
    const int yOpen = GameData::GetNowTimeSpanSec(y->curEndTime);
    if (xOpen != yOpen) {
        return xOpen > yOpen;
    }
    const int xWait = GameData::GetNowTimeSpanSec(x->nextBeginTime);
    const int yWait = GameData::GetNowTimeSpanSec(y->nextBeginTime);
    if (xWait != yWait) {
        return xWait < yWait;
    }
    return x->matchId < y->matchId;
}

} // namespace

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
    std::ranges::stable_sort(GameData::ActiveMatchList, ComesFirst);
    ListView->Show(static_cast<int>(GameData::ActiveMatchList.size()));
}

void ActiveMatchListMgr::OnActiveMacthListChange() {
    if (GetNode()->ActiveInScene()) {
        ReloadList();
    }
}

void ActiveMatchListMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
