/*
 * A tap plays the button sound and hides the panel, but is ignored in silence while the mediator
 * waits for a broadcast to start.
 */
#include "ui/battle/replaykit/ReplayKitUIMgr2.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "platform/local/ReplayKitMediator.h"

REGISTER(ReplayKitUIMgr2);

void ReplayKitUIMgr2::Onclick() {
    if (ReplayKitMediator::instance && ReplayKitMediator::instance->IsWaitStart) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    GetNode()->SetActive(false);
}
