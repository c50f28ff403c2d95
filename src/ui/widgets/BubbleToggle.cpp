/*
 * Scales a bubble in or out as a task of its owner. The running move is stopped before the next
 * starts, so two never fight over one scale.
 */
#include "ui/widgets/BubbleToggle.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Time.h"

void BubbleToggle::Show(Component& owner, const Ref<Node>& bubble, bool show) {
    isShow = show;
    Audio::Play(show ? SoundMgr::ButtonOn : SoundMgr::ButtonOff);
    C.Stop();
    C = owner.Start(IScale(bubble, show ? 1.0F : 0.0F, show ? InSeconds : OutSeconds));
}

Task<> BubbleToggle::IScale(Ref<Node> bubble, float to, float seconds) {
    const float from = bubble->LocalScale().x;
    for (float passed = 0; passed < seconds;) {
        co_await NextFrame();
        // Unscaled time keeps the bubble moving while the game is paused.
        passed += Time::UnscaledDelta();
        bubble->SetLocalScale(Lerp(from, to, Clamp01(passed / seconds)));
    }
}
