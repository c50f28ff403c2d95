/*
 * Shows the subscription badge as active or as an offer, and opens the subscribe screen on a tap.
 * Check reads the state only when called, so it has to run again after the subscription or
 * BenefitType changes.
 */
#include "ui/widgets/SubscribeBtnMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/MenuServices.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(SubscribeBtnMgr);

void SubscribeBtnMgr::Check() {
    if (!Icon) {
        Icon = Get<Image>();
    }
    // An end time equal to now already counts as expired.
    const bool subscribed = GameData::SubscribeEndTime > DateTime::Now();
    Icon->SetSprite(subscribed ? SubscribeSpr1 : SubscribeSpr2);
    SubscribeDes->UpdateValue(subscribed ? "[[subscribe_effecting]]"
                                         : fmt::format("[[subscribe_benefit{}]]", BenefitType));
}

void SubscribeBtnMgr::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (MenuServices* menu = MenuServices::Current()) {
        menu->ShowSubscribe();
    }
}
