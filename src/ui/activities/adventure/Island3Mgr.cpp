/*
 * Loops a shake, a head bob and a run of frames, with a 6 s rest between rounds. DoChangeAnimState
 * ends both the task and the sequence it waits on, then restores the pose before it starts a new
 * round.
 */
#include "ui/activities/adventure/Island3Mgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island3Mgr);

void Island3Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island3Mgr::DoChangeAnimState(bool toPlay) {
    StopAllTasks();
    Seq.Kill();
    ShowFrame("Part3", Part3Spr, 0);
    Turn("Part3", 0);
    Place("Part1", {-10.5f, 118});
    if (toPlay) {
        Start(IPlay());
    }
}

Task<> Island3Mgr::IPlay() {
    const Ref<Node> shell = Part("Part3");
    const Ref<Node> head = Part("Part1");
    while (true) {
        Seq = Tween::Sequence(this);
        // The short first and last steps cover 8 degrees and the middle ones 16, so the speed
        // stays even; the shake takes 0.4 s and ends upright.
        for (const auto& [angle, seconds] :
             {std::pair{8.0f, 0.04f}, {-8.0f, 0.08f}, {8.0f, 0.08f}, {-8.0f, 0.08f}, {8.0f, 0.08f}, {0.0f, 0.04f}}) {
            Seq.Then(Tween::RotateLocal(shell, {0, 0, angle}, seconds));
        }
        co_await Seq;
        ShowFrame("Part3", Part3Spr, 2);
        co_await Seconds(0.5f);
        for (const float y : {114.0f, 118.0f, 114.0f, 118.0f, 114.0f, 118.0f}) {
            co_await Tween::MoveLocalY(head, y, 0.08f);
        }
        co_await Seconds(0.5f);
        // The reversed copy puts frame 0 last, the frame that DoChangeAnimState also uses for
        // rest.
        co_await FrameLoop::Play(PartImage("Part3"), {Part3Spr.rbegin(), Part3Spr.rend()}, FrameLoop::Kind::Once,
                                 0.25f);
        co_await Seconds(6);
    }
}

void Island3Mgr::OnDestroy() {
    Seq.Kill();
}
