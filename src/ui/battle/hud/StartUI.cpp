/*
 * Runs the countdown as one task: `ICount` awaits `SetNum` for each number, shows the go signs,
 * and at last has `BattleUI` bring up the controls. The clock is read only once, to choose the
 * first number; after that, frame time sets the pace.
 */
#include "ui/battle/hud/StartUI.h"

#include "assets/SoundMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "ui/battle/BattleUI.h"

REGISTER(StartUI);

namespace {

constexpr int HighestSpokenNumber = 3;
constexpr float GoSeconds = 1.5f;

constexpr float FirstScale = 3.5f;
constexpr float RestingScale = 1.5f;
constexpr float DropSeconds = 0.5f;
constexpr float ShownSeconds = 0.9f;

} // namespace

void StartUI::OnEnable() {
    NumText->GetNode()->SetActive(false);
    ShowGo(false);
    Start(ICount());
}

Task<> StartUI::ICount() {
    // With 5.4 seconds left the count runs 4, 3, 2, 1. With less than 2 left there is no number,
    // and the go signs come at once.
    for (int last = FloorToInt(BattleInfo::Ins->BeginTime - Clock::Monotonic()) - 1; last >= 1; --last) {
        if (last <= HighestSpokenNumber) {
            Audio::Play(SoundMgr::BeginBattle(last));
        }
        co_await SetNum(last);
    }
    ShowGo(true);
    Audio::Play(SoundMgr::BeginBattleGo);
    Anim->Play("StartAnim");
    co_await Seconds(GoSeconds);
    BattleUI::Ins->ShowControl();
}

Task<> StartUI::SetNum(int n) {
    Node& number = *NumText->GetNode();
    NumText->SetText(std::to_string(n));
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        // The number shrinks as it drops in: at t = 0.25 its scale is 2.5.
        number.SetLocalScale(Lerp(FirstScale, RestingScale, t / DropSeconds));
        // Hidden from 0.9 on while the loop runs to 1, which leaves a short gap before the next
        // number.
        number.SetActive(t < ShownSeconds);
        co_await NextFrame();
    }
}

void StartUI::ShowGo(bool visible) {
    for (const Ref<Node>& piece : {Go, Icon1, Icon2}) {
        piece->SetActive(visible);
    }
}
