/*
 * Rocks Part4 with an endless tween sequence and runs a frame loop on Part2. The sequence isn't a
 * task, so DoChangeAnimState kills it beside StopAllTasks, and OnDestroy kills it again.
 */
#include "ui/activities/adventure/Island8Mgr.h"

#include "engine/scene/Register.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island8Mgr);

void Island8Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island8Mgr::DoChangeAnimState(bool toPlay) {
    StopAllTasks();
    Seq.Kill();
    Turn("Part4", 0);
    ShowFrame("Part2", Part2Spr, 0);
    if (!toPlay) {
        return;
    }
    const Ref<Node> shelf = Part("Part4");
    // The shelf turns at an even 16 degrees a second: 8 in 0.5 s, 16 in 1 s, 8 in 0.5 s. With the
    // wait, a loop takes 4 s.
    Seq = Tween::Sequence(this)
              .Then(Tween::RotateLocal(shelf, {0, 0, 8}, 0.5f).SetEase(Ease::Linear))
              .Then(Tween::RotateLocal(shelf, {0, 0, -8}, 1).SetEase(Ease::Linear))
              .Then(Tween::RotateLocal(shelf, {0, 0, 0}, 0.5f).SetEase(Ease::Linear))
              .Wait(2)
              .SetLoops(Tween::Endless);
    Start(FrameLoop::Play(PartImage("Part2"), Part2Spr, FrameLoop::Kind::Toggle, 0.25f));
}

void Island8Mgr::OnDestroy() {
    Seq.Kill();
}
