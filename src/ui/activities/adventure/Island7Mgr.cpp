/*
 * Runs a bob, a water loop and a smoke round regardless of the play state; DoChangeAnimState
 * switches only IAnim, through AnimC. IPart3Anim waits 5 s before each eruption of smoke and
 * spark. OnDestroy ends the tweens these leave on the nodes and on the pictures.
 */
#include "ui/activities/adventure/Island7Mgr.h"

#include "engine/scene/Register.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island7Mgr);

void Island7Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
    Bob("Part1", 342, 338);
}

void Island7Mgr::OnEnable() {
    Start(FrameLoop::Play(PartImage("Part2"), WaterSprs, FrameLoop::Kind::Toggle, 0.25f));
    Start(IPart3Anim());
}

Task<> Island7Mgr::IPart3Anim() {
    const Ref<Node> smoke = Part("Part3");
    const Ref<Node> spark = Part("Part4");
    do {
        co_await Seconds(5);
        smoke->SetActive(true);
        spark->SetActive(true);
        PartImage("Part3")->SetColor({1, 1, 1, 1});
        PartImage("Part4")->SetColor({1, 1, 1, 1});
        Place("Part3", {-4, 338});
        Turn("Part4", 30);
        Tween::RotateLocal(spark, {0, 0, -30}, 1.2f);
        // The delay of 0.8 s plus the 0.4 s fade ends with the 1.2 s turn, and with the three
        // smoke moves of 0.4 s below.
        UiTween::Fade(PartImage("Part4"), 0, 0.4f).SetDelay(0.8f);
        // Linear easing keeps the climb at a steady 10 units per move, without a pause where the
        // moves join.
        co_await Tween::MoveLocal(smoke, {-9, 348, 0}, 0.4f).SetEase(Ease::Linear);
        co_await Tween::MoveLocal(smoke, {-4, 358, 0}, 0.4f).SetEase(Ease::Linear);
        UiTween::Fade(PartImage("Part3"), 0, 0.4f);
        co_await Tween::MoveLocal(smoke, {-9, 368, 0}, 0.4f).SetEase(Ease::Linear);
    } while (StillPlaying());
}

void Island7Mgr::DoChangeAnimState(bool toPlay) {
    AnimC.Stop();
    Part("Anim1")->SetActive(true);
    Part("Anim2")->SetActive(false);
    Part("Anim3")->SetActive(false);
    if (toPlay) {
        AnimC = Start(IAnim());
    }
}

Task<> Island7Mgr::IAnim() {
    // Anim2 stands in the list twice, so the four steps go 1, 2, 3, 2; the second time it is
    // mirrored.
    const Ref<Node> frames[] = {Part("Anim1"), Part("Anim2"), Part("Anim3"), Part("Anim2")};
    while (true) {
        for (int frame = 0; frame < 4; ++frame) {
            // All parts are hidden before one is shown, since hiding the others afterwards would
            // also hide Anim2 through its second entry.
            for (const Ref<Node>& part : frames) {
                part->SetActive(false);
            }
            frames[frame]->SetActive(true);
            Part("Anim2")->SetLocalScale({frame == 3 ? -1.0f : 1.0f, 1, 1});
            co_await Seconds(0.25f);
        }
    }
}

void Island7Mgr::OnDestroy() {
    StopBob();
    Tween::KillOf(Part("Part3"));
    Tween::KillOf(Part("Part4"));
    Tween::KillOf(PartImage("Part3"));
    Tween::KillOf(PartImage("Part4"));
}
