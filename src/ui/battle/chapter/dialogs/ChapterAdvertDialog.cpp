/*
 * Takes a dialog from the wish to watch an advert to its reward. `WatchAdvert` starts a task that
 * puts up the waiting overlay, asks the server for a channel and loads the advert. The load's
 * result takes the overlay down, and the advert's completion calls the subclass's `OnAdvertPaid`.
 * Both callbacks sit on the shared `ADMorvane` instance, and each is cleared when it fires.
 */
#include "ui/battle/chapter/dialogs/ChapterAdvertDialog.h"

#include "battle/pve/chapter/PVPMgrPve.h"
#include "engine/scene/Register.h"
#include "net/AskUntilAnswered.h"
#include "platform/adverts/ADMorvane.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/settings/AndroidPremissionDialogMgr.h"

REGISTER(ChapterAdvertDialog);

void ChapterAdvertDialog::OnCreate() {
    CanClose = false;
    ADMorvane::ExplainPermissions.Join(this, &ChapterAdvertDialog::ExplainPermissions);
}

void ChapterAdvertDialog::ExplainPermissions(const std::string& text, const Ref<Node>& parent, Callback<> goOn) {
    // The waiting overlay makes way while the player reads the explanation, and returns before
    // loading goes on.
    PVPMgrPve::Ins->NeedWait(false);
    AndroidPremissionDialogMgr::Create(parent, text, {this, [goOn] {
                                                          PVPMgrPve::Ins->NeedWait(true);
                                                          goOn();
                                                      }});
}

void ChapterAdvertDialog::WatchAdvert(Msg::GetChestAdChannelR::AdPos position) {
    Start(ILoadAd(position));
}

Task<> ChapterAdvertDialog::ILoadAd(Msg::GetChestAdChannelR::AdPos position) {
    PVPMgrPve::Ins->NeedWait(true);
    const auto channel = co_await IAskUntilAnswered<Msg::GetChestAdChannelA>(
        [position] { return MainClient::Ins->GetChestAdChannel(position); });
    const auto adverts = ADMorvane::Instance();
    // Both callbacks are set before `LoadAd`, so that even an immediate result finds them.
    adverts->CompleteCallback = {this, &ChapterAdvertDialog::AdCompleteCallback};
    adverts->LoadCallback = {this, &ChapterAdvertDialog::AdLoadResult};
    adverts->LoadAd(channel.appid(), channel.adposid(), PVPMgrPve::Ins->UIPanel);
}

void ChapterAdvertDialog::AdLoadResult(bool Success) {
    PVPMgrPve::Ins->NeedWait(false);
    ADMorvane::Instance()->LoadCallback = nullptr;
    if (!Success) {
        TextTipsMgr::Create(GetNode(), "[[ad_loading_tips]]");
    }
}

void ChapterAdvertDialog::AdCompleteCallback() {
    // Cleared before the reward, so that a repeated completion does not pay twice.
    ADMorvane::Instance()->CompleteCallback = nullptr;
    OnAdvertPaid();
}
