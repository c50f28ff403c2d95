/*
 * Runs two groups of animation. The frame loops on Part2 and Part3 start in OnEnable and are left
 * alone when the play state changes, while the firing rounds start and stop through
 * DoChangeAnimState. That method first resets the firing parts, then starts IPlay if asked. IPlay
 * drives each round and waits for IDanAnim to finish the flight before it shows the hit.
 */
#include "ui/activities/adventure/Island10Mgr.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island10Mgr);

void Island10Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
    Bob("Part2", 196, 191);
}

namespace {
constexpr Vec2 GunRest{-14, 34};
constexpr Vec2 ShotStart{-30, 35};
constexpr Vec2 ShotSpeed{-200, 150};
constexpr Vec2 ShotAcceleration{-160, -948};
constexpr float ShotSeconds = 0.5f;
} // namespace

void Island10Mgr::OnEnable() {
    Start(FrameLoop::Play(PartImage("Part2"), Part2Spr, FrameLoop::Kind::BackwardWithHold, 0.6f, 2));
    Start(FrameLoop::Play(PartImage("Part3"), Part3Spr, FrameLoop::Kind::Cycle, 0.6f));
}

void Island10Mgr::DoChangeAnimState(bool toPlay) {
    // Stopping by name spares the loops from OnEnable. The flight is a task with its own handle,
    // so it is stopped separately.
    StopTask("IPlay");
    DanAnimC.Stop();
    Stop = true;
    Place("Part7", GunRest);
    Part("Part6")->SetActive(false);
    Place("Part6", ShotStart);
    Part("Part5")->SetActive(false);
    ShowFrame("Part5", Part5Spr, 0);
    ShowFrame("Part4", Part4Spr, 0);
    if (toPlay) {
        Start(IPlay(), "IPlay");
    }
}

Task<> Island10Mgr::IPlay() {
    const Ref<Node> gun = Part("Part7");
    do {
        Stop = false;
        co_await Tween::MoveLocal(gun, {-12, 32, 0}, 0.15f);
        co_await Tween::MoveLocal(gun, {GunRest.x, GunRest.y, 0}, 0.15f);
        if (!StillPlaying(Stop)) {
            co_return;
        }
        DanAnimC = Start(IDanAnim());
        co_await DanAnimC;
        Part("Part5")->SetActive(true);
        co_await FrameLoop::Play(PartImage("Part5"), Part5Spr, FrameLoop::Kind::Once, 0.1f);
        Part("Part5")->SetActive(false);
        ShowFrame("Part4", Part4Spr, 1);
        co_await Seconds(2);
        ShowFrame("Part4", Part4Spr, 0);
    } while (StillPlaying(Stop));
}

/// The shot flies as a thrown stone does, from the gun up and to the left for half a second.
Task<> Island10Mgr::IDanAnim() {
    const Ref<Node> shot = Part("Part6");
    shot->SetActive(true);
    for (float t = 0; t < ShotSeconds;) {
        // The clamp makes the last step land on exactly 0.5 s, whatever the frame rate: x = -30 -
        // 100 - 20 = -150 and y = 35 + 75 - 118.5 = -8.5.
        t = std::min(t + Time::Delta(), ShotSeconds);
        const Vec2 at = ShotStart + ShotSpeed * t + ShotAcceleration * (t * t / 2);
        shot->SetLocalPosition({at.x, at.y, 0});
        co_await NextFrame();
    }
    shot->SetActive(false);
    Place("Part6", ShotStart);
}

void Island10Mgr::OnDestroy() {
    StopBob();
    Tween::KillOf(Part("Part7"));
}
