/*
 * Holds the display locked behind a countdown until the zone opens, then follows `BattleInfo`
 * frame by frame. Who holds the zone and who stands in it are compared with the values last shown,
 * and flags, colours and tip are redone only when one of them changes. The capture bar and the
 * scores are refreshed in each frame until the battle is over. Once a score reaches `LastTime`,
 * the end phase adds a warning sound and, where it applies, a pulsing tip.
 */
#include "ui/battle/modes/StrongholdUI.h"

#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(StrongholdUI);

namespace {

constexpr float FullCapture = 100;
constexpr float BarCatchUpTime = 0.1f;
constexpr float WaveAngle = 18;

int ScoreOf(int team) {
    return team == 1 ? BattleInfo::Ins->Team1Process : BattleInfo::Ins->Team2Process;
}

Tween Turn(const Ref<Node>& flag, float degrees, float seconds) {
    return Tween::RotateLocal(flag, {0, 0, degrees}, seconds).SetEase(Ease::Linear);
}

} // namespace

// The sign of `StrongholdProcess` tells the team and its size the progress, so -40 and 40 both
// give 0.4.
float StrongholdUI::CaptureShare() {
    return std::abs(BattleInfo::Ins->StrongholdProcess) / FullCapture;
}

Tween StrongholdUI::PlayOverAnim(int winTeam) {
    Tips->GetNode()->SetActive(false);
    const Ref<Text> score = winTeam == Battle::MyTeam() ? SelfProcess : EnemyProcess;
    // The winner need not hold the zone at the end, and `UpdateState` gives `UnableColor` to the
    // score of a team that does not.
    score->SetColor(GameConfig::NormalColor);
    return Celebrate(score, "100%");
}

void StrongholdUI::OnStart() {
    // Read before `UpdateProcess` runs: with the initial 0, a score of 0 would already start the
    // end phase.
    LastTime = CfgMgr::Settings<Config::ai_other>()->seize_process();
    CheckUnlock();
    UpdateState();
    UpdateProcess();
    // Comes last, because `UpdateProcess` has just moved the bar, which is to start empty.
    FlagProcess->SetFill(0);
}

void StrongholdUI::OnFrame() {
    if (!CheckUnlock()) {
        return;
    }
    const BattleInfo& battle = *BattleInfo::Ins;
    // `UpdateIn` rewrites the tip. Run on a change only, it leaves the end phase's line standing
    // in the frames between.
    if (lastState != battle.StrongholdState || lastIn != battle.StrongholdIn) {
        lastState = battle.StrongholdState;
        lastIn = battle.StrongholdIn;
        UpdateState();
        UpdateIn();
    }
    UpdateProcess();
}

bool StrongholdUI::CheckUnlock() {
    const float secondsLeft = SecondsUntil(BattleInfo::Ins->UnlockTime);
    if (secondsLeft >= 0) {
        Tips->Show("[[battle_tips1]]", {std::to_string(CeilToInt(secondsLeft))});
        return false;
    }
    // The lock icon doubles as the mark that the opening is still to be shown. Without this check
    // the tip would be cleared in each frame.
    if (LockIcon->Active()) {
        Tips->Show("", {});
        LockIcon->SetActive(false);
        Flag1->SetActive(true);
        Flag2->SetActive(true);
    }
    return true;
}

void StrongholdUI::UpdateState() {
    const bool isOurs = lastState == Battle::MyTeam();
    const bool isTheirs = lastState == OtherTeam();
    // A holder that is neither team nor `Nobody` leaves the display as it was.
    if (!isOurs && !isTheirs && lastState != InZone::Nobody) {
        return;
    }
    SelfFull->SetActive(isOurs);
    SelfEmpty->SetActive(!isOurs);
    SelfProcess->SetColor(isOurs ? GameConfig::NormalColor : GameConfig::UnableColor);
    EnemyFull->SetActive(isTheirs);
    EnemyEmpty->SetActive(!isTheirs);
    EnemyProcess->SetColor(isTheirs ? GameConfig::NormalColor : GameConfig::UnableColor);
}

// The first case that fits gives the line: a contest, then the holder's own line when no other
// team is alone in the zone, then a team that stands alone in a zone it does not hold. If we hold
// the zone and only the enemy is inside, the last case applies.
void StrongholdUI::UpdateIn() {
    // With the capture complete, both teams in the zone do not count as a contest, and the
    // holder's line is shown.
    const bool isContested = lastIn == InZone::BothTeams && CaptureShare() != 1;
    SetFlagsWaving(isContested);
    if (isContested) {
        Tips->UpdateValue("[[battle_tips2]]");
    } else if (lastIn == InZone::Nobody || lastIn == InZone::BothTeams || lastIn == lastState) {
        Tips->UpdateValue(HolderLine());
    } else if (lastIn == Battle::MyTeam()) {
        Tips->UpdateValue("[[battle_tips4]]");
    } else if (lastIn == OtherTeam()) {
        Tips->UpdateValue("[[battle_tips3]]");
    }
}

std::string_view StrongholdUI::HolderLine() const {
    if (lastState == Battle::MyTeam()) {
        return "[[battle_tips6]]";
    }
    return lastState == OtherTeam() ? "[[battle_tips7]]" : "";
}

void StrongholdUI::SetFlagsWaving(bool waving) {
    if (!waving) {
        // Killed before the flags are set upright, or the running turn would tilt them again.
        flagWave.Kill();
        Flag1->SetLocalEuler(Vec3(0));
        Flag2->SetLocalEuler(Vec3(0));
    } else if (!flagWave) {
        // One round lasts 1.6 seconds: each flag tilts and returns in 0.4, one after the other,
        // and a rest of 0.8 follows. A wave that already runs is left alone, so it does not start
        // over.
        flagWave = Tween::Sequence(this)
                       .Then(Turn(Flag2, -WaveAngle, 0.3f))
                       .Then(Turn(Flag2, 0, 0.1f))
                       .Then(Turn(Flag1, WaveAngle, 0.3f))
                       .Then(Turn(Flag1, 0, 0.1f))
                       .Wait(0.8f)
                       .SetLoops(Tween::Endless);
    }
}

void StrongholdUI::UpdateProcess() {
    // Keeps the final text that `PlayOverAnim` puts in the winner's score from being overwritten.
    if (Battle::IsOver()) {
        return;
    }
    // Closes a part of the gap that grows with the frame's length: a frame of 0.02 seconds covers
    // a fifth of it.
    FlagProcess->SetFill(Lerp(FlagProcess->Fill(), CaptureShare(), Time::Delta() / BarCatchUpTime));
    // At 0 no team is capturing, so the bar keeps its last colour while it drains.
    if (const float capture = BattleInfo::Ins->StrongholdProcess; capture != 0) {
        const int capturingTeam = capture < 0 ? 1 : 2;
        FlagProcess->SetColor(capturingTeam == Battle::MyTeam() ? GameConfig::BlueColor : GameConfig::RedColor);
    }
    const int ownScore = ScoreOf(Battle::MyTeam());
    const int otherScore = ScoreOf(OtherTeam());
    SelfProcess->SetText(fmt::format("{}%", ownScore));
    EnemyProcess->SetText(fmt::format("{}%", otherScore));
    if (!GameData::IsGuide && std::max(ownScore, otherScore) >= LastTime) {
        UpdateEndPhase(ownScore);
    }
}

void StrongholdUI::UpdateEndPhase(int ownScore) {
    // Our score is high enough and the zone is ours, but an enemy is in it too. The tip pulses for
    // our side only; the warning sound below plays for either team's score.
    const bool isWinHeldUp = lastIn == InZone::BothTeams && lastState == Battle::MyTeam() && ownScore >= LastTime;
    if (!isWinHeldUp) {
        if (TipsAnim) {
            // Stopped mid-pulse, the tip would stay swollen.
            TipsAnim.Kill();
            Tips->GetNode()->SetLocalScale(1);
        }
    } else if (!TipsAnim) {
        Tips->UpdateValue("[[battle_tips5]]");
        TipsAnim = Tween::Sequence(this)
                       .Then(Tween::Scale(Tips->GetNode(), 1.2f, 0.5f))
                       .Then(Tween::Scale(Tips->GetNode(), 1, 0.5f))
                       .SetLoops(Tween::Endless);
    }
    SoundEndWarning();
}
