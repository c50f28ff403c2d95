/*
 * Switches two frame loops, on Part2 and Part3, as a pair. Both are tasks of this component, so
 * StopAllTasks ends them together before their pictures go back to frame 0.
 */
#include "ui/activities/adventure/Island5Mgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island5Mgr);

void Island5Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island5Mgr::DoChangeAnimState(bool toPlay) {
    StopAllTasks();
    ShowFrame("Part2", Part2Spr, 0);
    ShowFrame("Part3", Part3Spr, 0);
    if (toPlay) {
        Start(FrameLoop::Play(PartImage("Part2"), Part2Spr, FrameLoop::Kind::CycleWithHold, 0.4f, 1));
        Start(FrameLoop::Play(PartImage("Part3"), Part3Spr, FrameLoop::Kind::Cycle, 0.4f));
    }
}
