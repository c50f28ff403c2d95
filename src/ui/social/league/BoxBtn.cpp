/*
 * Passes press and release on to the running league's panel, which swaps the chest's idle shake
 * for its reward details.
 */
#include "ui/social/league/BoxBtn.h"

#include "engine/scene/Register.h"
#include "ui/social/league/LeagueState3Mgr.h"

REGISTER(BoxBtn);

void BoxBtn::OnPress(const Pointer&) {
    if (LeagueState3Mgr::Ins) {
        LeagueState3Mgr::Ins->ShowReward();
    }
}

void BoxBtn::OnRelease(const Pointer&) {
    if (LeagueState3Mgr::Ins) {
        LeagueState3Mgr::Ins->HideReward();
    }
}
