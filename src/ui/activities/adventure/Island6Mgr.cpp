/*
 * Repeats a rise, growth and fade on the node "Anim". IPlay starts a fresh sequence each round and
 * times the rounds itself, so a stop has to end both the task and the sequence in Seq.
 */
#include "ui/activities/adventure/Island6Mgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island6Mgr);

void Island6Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

namespace {
constexpr Vec2 MistStart{-19, 130};
} // namespace

void Island6Mgr::DoChangeAnimState(bool toPlay) {
    StopAllTasks();
    Seq.Kill();
    Place("Anim", MistStart);
    Part("Anim")->SetLocalScale({0.5f, 0.5f, 1});
    PartImage("Anim")->SetColor({1, 1, 1, 1});
    if (toPlay) {
        Start(IPlay());
    }
}

Task<> Island6Mgr::IPlay() {
    const Ref<Node> mist = Part("Anim");
    const Ref<Image> picture = PartImage("Anim");
    while (true) {
        // The last round left the mist high, full size and transparent, so all three are set back.
        mist->SetLocalPosition({MistStart.x, MistStart.y, 0});
        mist->SetLocalScale({0.5f, 0.5f, 1});
        picture->SetColor({1, 1, 1, 1});
        Seq = Tween::Sequence(this)
                  .Then(Tween::MoveLocalY(mist, 160, 2))
                  .With(Tween::Scale(mist, 1.0f, 2))
                  .At(1.5f, UiTween::Fade(picture, 0, 0.25f));
        // Counted from the start of the sequence, which isn't awaited: the mist is gone at 1.75 s,
        // the rise ends at 2 s, and 2 s of rest remain.
        co_await Seconds(4);
    }
}

void Island6Mgr::OnDestroy() {
    Seq.Kill();
}
