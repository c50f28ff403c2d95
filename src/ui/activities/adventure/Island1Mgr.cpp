/*
 * Plays two independent animations. The whirl on Part2 runs from OnEnable for as long as its task
 * lives, and the chest and flag round in IPlay is switched by DoChangeAnimState. Because the whirl
 * must survive that switch, only the task named "IPlay" is stopped, not every task.
 */
#include "ui/activities/adventure/Island1Mgr.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island1Mgr);

void Island1Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island1Mgr::OnEnable() {
    Start(IPart2Anim());
}

Task<> Island1Mgr::IPart2Anim() {
    constexpr float SpinSeconds = 5;
    const Ref<Node> whirl = Part("Part2");
    while (true) {
        whirl->SetLocalScale(1);
        Turn("Part2", -30);
        // One turn a second for 5 s, while the scale falls in a straight line from 1 to 0: at 2.5
        // s it is 0.5. The whirl then stays shrunk for 8 s until the next round resets it.
        for (float t = 0; t < SpinSeconds; t += Time::Delta()) {
            whirl->SetLocalEuler({0, 0, whirl->LocalEuler().z + 360 * Time::Delta()});
            const float shrink = std::max(1 - t / SpinSeconds, 0.0f);
            whirl->SetLocalScale({shrink, shrink, 1});
            co_await NextFrame();
        }
        co_await Seconds(8);
    }
}

void Island1Mgr::DoChangeAnimState(bool toPlay) {
    StopTask("IPlay");
    ShowFrame("Part4", Part4Spr, 0);
    // IPlay doesn't wait for the lid's pop, so the tween is ended here apart from the task.
    Tween::KillOf(Part("Part5"));
    Part("Part5")->SetActive(false);
    ShowFrame("Part6", Part6Spr, 0);
    if (toPlay) {
        Start(IPlay(), "IPlay");
    }
}

Task<> Island1Mgr::IPlay() {
    const Ref<Node> lid = Part("Part5");
    while (true) {
        ShowFrame("Part4", Part4Spr, 1);
        lid->SetActive(true);
        lid->SetLocalScale({0.7f, 0.7f, 1});
        Tween::Sequence(lid)
            .Then(Tween::Scale(lid, 1.1f, 0.15f))
            .Then(Tween::Scale(lid, 0.9f, 0.05f))
            .Then(Tween::Scale(lid, 1.0f, 0.05f));
        // These four steps take 0.6 s, longer than the 0.25 s pop that runs beside them.
        for (const int frame : {0, 1, 0, 1}) {
            ShowFrame("Part6", Part6Spr, frame);
            co_await Seconds(0.15f);
        }
        co_await Seconds(1.5f);
        ShowFrame("Part6", Part6Spr, 0);
        ShowFrame("Part4", Part4Spr, 0);
        lid->SetActive(false);
        co_await Seconds(5);
    }
}

void Island1Mgr::OnDestroy() {
    Tween::KillOf(Part("Part5"));
}
