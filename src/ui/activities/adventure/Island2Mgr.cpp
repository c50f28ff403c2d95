/*
 * Switches a single frame loop on Part5. Each change stops the component's tasks and returns to
 * frame 0, so repeated calls never stack two loops.
 */
#include "ui/activities/adventure/Island2Mgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island2Mgr);

void Island2Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island2Mgr::DoChangeAnimState(bool toPlay) {
    StopAllTasks();
    ShowFrame("Part5", Part5Spr, 0);
    if (toPlay) {
        Start(FrameLoop::Play(PartImage("Part5"), Part5Spr, FrameLoop::Kind::Cycle, 0.15f));
    }
}
