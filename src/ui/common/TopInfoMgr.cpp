#include "ui/common/TopInfoMgr.h"

#include "assets/SoundMgr.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/device/ShareMediator.h"

REGISTER(TopInfoMgr);

void TopInfoMgr::ShowAr() {
    Audio::Play(SoundMgr::ButtonOn);
    Scenes::Load("TransitionScene");
}

void TopInfoMgr::OnCreate() {
    constexpr float NotchWidth = 80;
    if (ShareMediator::IsNotchScreen()) {
        GetNode()->Find<Rect>("Left")->SetAnchoredX(NotchWidth);
        GetNode()->Find<Rect>("Right")->SetAnchoredX(-NotchWidth);
    }
    ArBtn->SetActive(false);
}
