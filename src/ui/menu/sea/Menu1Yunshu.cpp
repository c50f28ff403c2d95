/*
 * Matches the treasure on show to the time since the idle reward was last reset. Growth waits for
 * ShowGetFx, while OnFrame only watches for the fall back to nothing.
 */
#include "ui/menu/sea/Menu1Yunshu.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Mgr.h"

REGISTER(Menu1Yunshu);

namespace {

constexpr int FullTreasure = 2;

} // namespace

void Menu1Yunshu::ShowGetFx() {
    // Switching it off first restarts an effect that is still running.
    GetFx->SetActive(false);
    GetFx->SetActive(true);
    if (const int level = LevelEarned(); level != idx) {
        idx = level;
        ResetState();
    }
}

void Menu1Yunshu::OnStart() {
    ResetState();
}

void Menu1Yunshu::OnFrame() {
    if (idx != NoTreasure && LevelEarned() == NoTreasure) {
        idx = NoTreasure;
        ResetState();
    }
    Menu1Mgr::Ins->PlaceIdleTips(*GetNode());
}

void Menu1Yunshu::OnTap(const Pointer&) {
    if (idx != NoTreasure) {
        Menu1Mgr::Ins->CollectIdleReward();
    }
}

int Menu1Yunshu::LevelEarned() {
    const double age = (DateTime::Now() - GameData::MyPlayerInfo->limitHookTime).TotalSeconds();
    const auto settings = CfgMgr::Settings<Config::on_hook_config>();
    int level = NoTreasure;
    // Starting from -1, the loop tests entries 1, 2 and 3 and stops at the first age not reached,
    // so the level ends between -1 and 2.
    while (level < FullTreasure && age >= Entry(settings->profit_lvs(), level + 2)) {
        ++level;
    }
    return level;
}

void Menu1Yunshu::ResetState() {
    if (idx == FullTreasure &&
        GameData::MyPlayerInfo->fightTimes >= CfgMgr::Settings<Config::unlock_sys>()->adventure()) {
        Menu1Mgr::Ins->ShowIdleTips();
    }
    for (int level = 0; level < std::ssize(BaoZangTrans); ++level) {
        // With no treasure idx is -1, which matches no entry and hides them all.
        BaoZangTrans[level]->SetActive(level == idx);
    }
}
