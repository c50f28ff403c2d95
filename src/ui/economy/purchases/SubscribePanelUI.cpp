/*
 * Shows the subscription's content and price in the shop and opens its dialog on a tap; the
 * purchase itself is left to that dialog.
 */
#include "ui/economy/purchases/SubscribePanelUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/purchases/SubscriptionProduct.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(SubscribePanelUI);

void SubscribePanelUI::OnCreate() {
    Des->UpdateValue("[[subscribe_content]]");
    Check();
}

void SubscribePanelUI::Check() {
    // With nothing running and no product row, neither branch applies and the label keeps its
    // earlier text.
    if (Subscription::IsRunning()) {
        Cost->UpdateValue("[[crew_manage]]");
    } else if (const auto product = Subscription::Product()) {
        Cost->UpdateValue(product->price_rmb());
    }
}

void SubscribePanelUI::ShowDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowSubscribeDialog();
}
