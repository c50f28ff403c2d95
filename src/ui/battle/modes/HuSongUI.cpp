/*
 * Turns the escort's state in `BattleInfo` into a bar, arrows and a banner. `OnStart` settles what
 * depends on the team and the map. `OnFrame` shows a countdown until the unlock time, and from
 * then on the progress, the clock and the speed. One value from `ShownSpeed` sets the arrows and
 * the number, and through `FavouredTeam` also the banner, so that they agree.
 */
#include "ui/battle/modes/HuSongUI.h"

#include "battle/modes/escort/Escort.h"
#include "battle/modes/escort/HuSongPath.h"
#include "battle/modes/escort/HuSongShipControl.h"
#include "battle/modes/escort/PVPMgrHuSong.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(HuSongUI);

namespace {

/// The share of the bar that is filled from the start, under its emblem.
constexpr float BarHead = 0.13f;
constexpr float BarCatchUpTime = 0.1f;
/// Keeps the arrow of a drifting ship off the bar's very end.
constexpr float DriftArrowShift = 2;
constexpr int LastMap = 3;

constexpr float BannerFadeTime = 0.15f;
constexpr float BannerHoldTime = 2;

constexpr int Blinks = 2;
constexpr float HalfBlinkTime = 0.3f;
constexpr float OverHoldTime = 2;
constexpr float DimmedBar = 0.4f;
constexpr Color TimeUpColor = Color::FromBytes(255, 0, 0);

// Maps a progress of 0 to 0.13, of 0.5 to 0.565 and of 1 to 1. Whatever is placed along the bar
// must go through this too, or it won't meet the fill.
float FillOf(float progress) {
    return BarHead + progress * (1 - BarHead);
}

/// With no escort near, the ship drifts until it is back where its half of the way began.
bool IsDrifting(const BattleInfo& battle) {
    switch (battle.HuSongStep) {
    case Escort::FirstHalf:
        return battle.HuSongProcess > 0;
    case Escort::SecondHalf:
        // The second half begins at the centre, so a ship that has fallen back to it stops there.
        return battle.HuSongProcess > HuSongPath::Ins->CenterPercent;
    default:
        return true;
    }
}

int FavouredTeam(int speed) {
    if (BattleInfo::Ins->HuSongIn == Escort::Escorts) {
        return Escort::Escorts;
    }
    // Without escorts in sole hold of the zone, `ShownSpeed` gives only 0 or the drift, so any
    // other value than 0 favours the raiders.
    return speed != 0 ? Escort::Raiders : 0;
}

} // namespace

int HuSongUI::ShownSpeed() {
    const BattleInfo& battle = *BattleInfo::Ins;
    if (battle.HuSongIn == Escort::Escorts) {
        return battle.HuSongInNum;
    }
    // Raiders alone in the zone don't stop the drift, but both teams together hold the ship still.
    return battle.HuSongIn != InZone::BothTeams && IsDrifting(battle) ? Escort::Drifting : 0;
}

bool HuSongUI::isMyShipIn() {
    const Ref<PVPMgrHuSong> manager = PVPMgr::Ins->Get<PVPMgrHuSong>();
    // Without an own ship the answer is false, and no distance is measured.
    return manager->MyShipControl && Distance(manager->HuSongShip->GetNode()->Position(),
                                              manager->MyShipControl->Position()) < BattleInfo::Ins->HuSongShipR;
}

Tween HuSongUI::PlayOverAnim(int winTeam) {
    for (const Ref<Node>& part : {BeginText->GetNode(), TipsBg->GetNode(), ArrowPanel->GetNode(), NumBg->GetNode()}) {
        part->SetActive(false);
    }
    // A win of the escorts dims the bar and brings it back; otherwise the clock blinks red.
    const Tween blink = winTeam == Escort::Escorts ? UiTween::Fade(Process, DimmedBar, HalfBlinkTime)
                                                   : UiTween::Tint(TimeText, TimeUpColor, HalfBlinkTime);
    // A blink is two loops, there and back.
    blink.SetLoops(2 * Blinks, LoopKind::PingPong);
    // Four loops of 0.3 seconds take 1.2, so the wait is 0.8 and both together fill the 2 seconds
    // of `OverHoldTime`.
    return ComeForward().Then(blink).Wait(OverHoldTime - 2 * Blinks * HalfBlinkTime);
}

void HuSongUI::OnStart() {
    BeginText->UpdateValue(fmt::format("[[battle3_begin_text{}]]", Battle::MyTeam()));
    if (Battle::MyTeam() == Escort::Raiders) {
        DressForRaiders();
    }
    MidLine->GetRect()->SetAnchoredX(FillOf(HuSongPath::Ins->CenterPercent) * Process->GetRect()->Width());
    // Set directly, so that the smoothing in `OnFrame` starts from the true progress and not from
    // an old fill.
    Process->SetFill(FillOf(BattleInfo::Ins->HuSongProcess));
    // Map numbers outside 1 to 3 use the nearest record: 5 reads that of 3, and 0 that of 1.
    const auto map = CfgMgr::GetRecordById<Config::mode3_config>(Clamp(GameData::MapID, 1, LastMap));
    AddTime->SetText(fmt::format("+{}s", map->add_time()));
    // Hides the arrows and the number until the unlock, since `OnFrame` returns early before it.
    SetNowSpeed(0);
}

void HuSongUI::OnFrame() {
    // `CheckUnlock` also writes the countdown and the hint, so its place after `IsOver` keeps both
    // unchanged once the battle has ended.
    if (Battle::IsOver() || !CheckUnlock()) {
        return;
    }
    const BattleInfo& battle = *BattleInfo::Ins;
    // Closes a share of the gap each frame: a fifth of it in a frame of 0.02 seconds.
    Process->SetFill(Lerp(Process->Fill(), FillOf(battle.HuSongProcess), Time::Delta() / BarCatchUpTime));
    if (battle.HuSongProcess >= HuSongPath::Ins->CenterPercent) {
        AddTime->GetNode()->SetActive(false);
    }
    TimeText->SetText(FormatMinutesSeconds(FloorToInt(battle.EndTime)));

    const int speed = ShownSpeed();
    SetNowSpeed(speed);
    SetNowState(FavouredTeam(speed));
    // Taken from the smoothed fill and not from the progress, so the number and the arrows stay at
    // the visible end of the bar.
    const float barEnd = Process->Fill() * Process->GetRect()->Width();
    NumBg->GetRect()->SetAnchoredX(barEnd);
    ArrowPanel->SetAnchoredX(speed < 1 ? barEnd + DriftArrowShift : barEnd);
}

void HuSongUI::DressForRaiders() {
    ProcessBg->SetSprite(ProcessBgSpr2);
    Process->SetSprite(ProcessSpr2);
    MidLine->SetSprite(MidLineSpr2);
    NumBg->SetSprite(NumBgSpr2);
    const Vec2 left = LockIcon1->LocalPosition();
    LockIcon1->SetLocalPosition(LockIcon2->LocalPosition());
    LockIcon2->SetLocalPosition(left);
}

bool HuSongUI::CheckUnlock() {
    const float secondsLeft = SecondsUntil(BattleInfo::Ins->UnlockTime);
    if (secondsLeft >= 0) {
        // Until the unlock the clock's text serves as the countdown. Rounded up, it still reads 1
        // with 0.2 seconds left.
        TimeText->SetText(std::to_string(CeilToInt(secondsLeft)));
        return false;
    }
    const bool isNear = isMyShipIn();
    // The hint goes only while the own ship is in the zone and the two teams don't contest it.
    BeginText->GetNode()->SetActive(!isNear || BattleInfo::Ins->HuSongIn == InZone::BothTeams);
    BeginText->UpdateValue(isNear ? "[[battle3_begin_text4]]" : "[[battle3_begin_text3]]");
    LockPanel->SetActive(false);
    return true;
}

void HuSongUI::SetNowSpeed(int value) {
    // The value may be a count of escorts above the top speed, or negative in a drift. If the top
    // speed were 3, five escorts would light three arrows.
    const int arrows = std::abs(Clamp(value, -Escort::TopSpeed, Escort::TopSpeed));
    for (int index = 0; const Ref<Image>& arrow : Arrows) {
        arrow->GetNode()->SetActive(index++ < arrows);
    }
    // A negative scale mirrors the panel, so the same arrows point backwards.
    ArrowPanel->GetNode()->SetLocalScale(Vec3(value < 0 ? -1 : 1, 1, 1));
    NumBg->GetNode()->SetActive(value > 0);
    Num->SetText(std::to_string(value));
}

void HuSongUI::SetNowState(int value) {
    // Stores the new state and compares the old one in one step. The banner thus starts only on a
    // change, and not for a battle that begins in state 0.
    if (std::exchange(nowState, value) == value) {
        return;
    }
    const bool isGoodNews = value == Battle::MyTeam();
    for (const Ref<Image>& arrow : Arrows) {
        arrow->SetSprite(isGoodNews ? ArrowSpr1 : ArrowSpr2);
    }
    const Color teamColor = isGoodNews ? GameConfig::BlueColor : GameConfig::RedColor;
    TipsText->UpdateValue(fmt::format("[[battle3_tips{}]]", value));
    TipsText->GetText()->SetColor(value == 0 ? Color::White : teamColor);
    // An earlier banner may still be under way, and two sequences would fade `TipsBg` against each
    // other.
    Seq.Kill();
    Seq = Tween::Sequence(this)
              .Then(UiTween::Fade(TipsBg, 1, BannerFadeTime))
              .Wait(BannerHoldTime)
              .Then(UiTween::Fade(TipsBg, 0, BannerFadeTime));
}
