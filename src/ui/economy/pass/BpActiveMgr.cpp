/*
 * Shows the season and a countdown of the pass's sales, renewed each frame, and leads a tap to the
 * VIP offers, or to a tip if the player already holds the VIP.
 */
#include "ui/economy/pass/BpActiveMgr.h"

#include "data/GameData.h"
#include "data/PassProgress.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/economy/pass/BpActiveDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(BpActiveMgr);

void BpActiveMgr::OnCreate() {
    Title->SetText("S" + std::to_string(GameData::BPInfo ? GameData::BPInfo->season() : 0));
    ShowTime();
}

void BpActiveMgr::OnFrame() {
    ShowTime();
}

void BpActiveMgr::ShowTime() {
    // After the end the difference is negative; the floor keeps the countdown at zero.
    Time->SetText(GameData::GetRemainingTime(std::max(GameData::GetNowTimeSpanSec(GameData::BpActiveEndTime), 0)));
}

void BpActiveMgr::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (PassProgress::HoldsVip()) {
        MenuMgr::Ins->ShowTips("[[bp_active_has_buy_tips]]");
        return;
    }
    // Left for the VIP offers, the pop-ups wait until the menu is shown again.
    if (const Ref<BpActiveDialogMgr> dialog = BpActiveDialogMgr::Ins) {
        // Must precede Destroy, because the dialog's OnDestroy reads it.
        dialog->NeedCheck = false;
        dialog->GetNode()->Destroy();
    }
    MenuMgr::Ins->ShowDialog("BattlePassVipPanel");
}
