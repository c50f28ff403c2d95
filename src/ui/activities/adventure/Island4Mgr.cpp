/*
 * Combines two frame loops that start in OnEnable with four switched tasks: two puffs and two
 * lantern pulses. DoChangeAnimState stops the four by handle, so the loops keep running, then
 * resets their parts before it starts them again. The Stop flag is passed to StillPlaying, which
 * the tasks ask whether to go on.
 */
#include "ui/activities/adventure/Island4Mgr.h"

#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island4Mgr);

void Island4Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island4Mgr::OnEnable() {
    Start(FrameLoop::Play(PartImage("Part1"), Part1Spr, FrameLoop::Kind::Cycle, 0.25f));
    Start(FrameLoop::Play(PartImage("Part5"), Part5Spr, FrameLoop::Kind::Toggle, 0.25f));
}

namespace {
constexpr Vec2 PuffStart{46, 60};
constexpr Vec3 PuffEnd{80, 85, 0};
} // namespace

void Island4Mgr::DoChangeAnimState(bool toPlay) {
    for (TaskHandle* handle : {&PartAnimC1, &PartAnimC2, &PartAnimC3, &PartAnimC4}) {
        handle->Stop();
    }
    Stop = true;
    for (const char* name : {"Part3_1", "Part3_2", "Part4_1", "Part4_2"}) {
        // A fade that runs goes on to its end; the moves and scales are taken back.
        Tween::KillOf(Part(name));
    }
    Place("Part3_1", PuffStart);
    PartImage("Part3_1")->SetColor({1, 1, 1, 1});
    Place("Part3_2", PuffStart);
    // The second puff starts 0.8 s late, so it stays transparent until its task first sets the
    // colour.
    PartImage("Part3_2")->SetColor({1, 1, 1, 0});
    Part("Part4_1")->SetLocalScale({0.5f, 0.5f, 0});
    Part("Part4_2")->SetLocalScale({0.5f, 0.5f, 0});
    if (toPlay) {
        PartAnimC1 = Start(IPuff(0, "Part3_1"));
        PartAnimC2 = Start(IPuff(0.8f, "Part3_2"));
        PartAnimC3 = Start(IPulse(0, "Part4_1"));
        // The random delay keeps the two lanterns from pulsing together.
        PartAnimC4 = Start(IPulse(Random::Range(0.3f, 0.8f), "Part4_2"));
        Stop = false;
    }
}

// The name is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary string would dangle after the first wait.
Task<> Island4Mgr::IPuff(float waitTime, std::string part) {
    const Ref<Node> puff = Part(part);
    const Ref<Image> picture = PartImage(part);
    co_await Seconds(waitTime);
    do {
        puff->SetLocalPosition({PuffStart.x, PuffStart.y, 0});
        picture->SetColor({1, 1, 1, 1});
        // The move isn't awaited: the 1 s wait and the 0.5 s fade add up to its 1.5 s, so the puff
        // vanishes as it arrives.
        Tween::MoveLocal(puff, PuffEnd, 1.5f);
        co_await Seconds(1);
        co_await UiTween::Fade(picture, 0, 0.5f);
    } while (StillPlaying(Stop));
}

Task<> Island4Mgr::IPulse(float waitTime, std::string part) {
    const Ref<Node> lantern = Part(part);
    co_await Seconds(waitTime);
    while (true) {
        lantern->SetLocalScale({0.5f, 0.5f, 0});
        co_await Tween::Scale(lantern, 1.2f, 0.5f);
        if (!StillPlaying(Stop)) {
            co_return;
        }
        Tween::Scale(lantern, 1.0f, 0.08f);
        co_await Seconds(Random::Range(2.0f, 4.0f));
    }
}

void Island4Mgr::OnDestroy() {
    for (const char* name : {"Part3_1", "Part3_2", "Part4_1", "Part4_2"}) {
        Tween::KillOf(Part(name));
    }
}
