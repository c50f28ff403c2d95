/*
 * Shows one waiting weekly reward as a pop-up. OnCreate takes the oldest entry out of
 * GameData::WeeklyRankRewards, fills in the texts and starts a spinning light; BtnOnclick sends
 * the gems flying and fades the pop-up out, and the end of the fade destroys it.
 */
#include "ui/social/ranks/WeekRankRewardMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(WeekRankRewardMgr);

namespace {

constexpr int ClanReward = 2;
constexpr float SecondsPerHalfTurn = 30;
constexpr float FadeSeconds = 0.2f;

} // namespace

void WeekRankRewardMgr::OnCreate() {
    Ins = this;
    MenuMgr::Ins->SetCapainCanTouch(false);
    auto& waiting = GameData::WeeklyRankRewards;
    // With nothing waiting, the title is left alone and Gem stays 0, which reads ×0.
    if (!waiting.empty()) {
        const Shared<Msg::WeekRankReward> reward = waiting.front();
        waiting.erase(waiting.begin());
        Gem = reward->gem();
        Title->Show(reward->type() == ClanReward ? "[[weekly_rank_g_title]]" : "[[weekly_rank_p_title]]", {});
    }
    Num->SetText(fmt::format("×{}", Gem));
    Light->SetLocalEuler(Vec3(0));
    // Half a turn in 30 seconds is 6 degrees a second. The loop has no end of its own, so
    // OnDestroy kills it.
    Spin = Tween::Spin(Light, Vec3(0, 0, -180), SecondsPerHalfTurn).SetEase(Ease::Linear).SetLoops(Tween::Endless);
    Audio::Play(SoundMgr::WeeklyRankReward);
}

void WeekRankRewardMgr::OnDestroy() {
    Ins = nullptr;
    Spin.Kill();
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetCapainCanTouch(true);
    }
}

void WeekRankRewardMgr::BtnOnclick() {
    // A second press during the 0.2 second fade would send the gems flying again.
    if (IsAnimation) {
        return;
    }
    IsAnimation = true;
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->AnimationGetDiamond(Icon, Gem, false);
    Tween::Number(this, CG->Alpha, 0, FadeSeconds, [this](float alpha) { CG->Alpha = alpha; }).OnComplete(this, [this] {
        GetNode()->Destroy();
    });
}
