/*
 * Handles the buttons of the broadcast panel. The microphone and camera buttons each play a sound,
 * set their flag on the `ReplayKitMediator` and change their own icon; the sound and the icon do
 * not depend on a mediator being there. `Stop` resets the icons, hides the panel and then lets the
 * battle's screen put its own part away.
 */
#include "ui/battle/replaykit/ReplayKitUIMgr.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "platform/local/ReplayKitMediator.h"
#include "ui/battle/BattleUI.h"

REGISTER(ReplayKitUIMgr);

void ReplayKitUIMgr::OnCreate() {
    ShowSecondSprites();
}

void ReplayKitUIMgr::ShowSecondSprites() {
    Btn2Icon->SetSprite(Btn2Spr2);
    Btn3Icon->SetSprite(Btn3Spr2);
}

void ReplayKitUIMgr::ChangeBtn2State() {
    Log::Info("ChangeBtn2State");
    Audio::Play(SoundMgr::ButtonOn);
    if (ReplayKitMediator::instance) {
        ReplayKitMediator::instance->IsShowMicrophone = true;
    }
    Btn2Icon->SetSprite(Btn2Spr2);
}

void ReplayKitUIMgr::ChangeBtn3State() {
    Log::Info("ChangeBtn3State");
    Audio::Play(SoundMgr::ButtonOn);
    if (ReplayKitMediator::instance) {
        ReplayKitMediator::instance->IsShowCamera = true;
    }
    Btn3Icon->SetSprite(Btn3Spr2);
}

void ReplayKitUIMgr::Stop() {
    Log::Info("ReplayKit Stop");
    Audio::Play(SoundMgr::ButtonOff);
    ShowSecondSprites();
    GetNode()->SetActive(false);
    // The panel can be stopped while no battle screen exists.
    if (BattleUI::Ins) {
        BattleUI::Ins->HideReplaykit();
    }
}
