/*
 * Works out after each frame which tip fits the match, and rewrites the label when the number of
 * that tip changes. An escort battle has one set of tips for the escorting team and another for
 * the raiders, while a star battle has a single set. Nothing is done before the own ship exists or
 * once the battle is over.
 */
#include "ui/guide/hints/BattleGuideTipsUI.h"

#include "battle/modes/escort/HuSongShipControl.h"
#include "battle/modes/escort/PVPMgrHuSong.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"
#include "ui/battle/modes/HuSongUI.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(BattleGuideTipsUI);

namespace {

constexpr int EscortTeam = 1;
constexpr int BothTeamsInCircle = 3;
constexpr int StarsWorthGuarding = 2;

// These numbers end up in the text keys, so their order matters: HoldThemUp for team 2 reads
// battle3_team2_guide_tips3.
enum EscortTips { Approach = 1, AwaitDeparture, StayClose, DriveOff, MakeForMiddle, MakeForGoal };
enum RaiderTips { Intercept = 1, KeepPushing, HoldThemUp };
enum StarTips { Collect = 1, GuardYours, HoldTheLead };

int OwnTeam() {
    return BattleInfo::Ins->MyInfo->TeamID;
}

bool isUnlock() {
    return Clock::Monotonic() > BattleInfo::Ins->UnlockTime;
}

bool isCrossCenter() {
    return BattleInfo::Ins->HuSongStep > 0;
}

} // namespace

void BattleGuideTipsUI::OnStart() {
    if (GameData::Mode != ModeNumber::Escort) {
        Mode5TeamFull = CfgMgr::Settings<Config::mode5_config>()->team_full();
    }
    // SetState stays silent if the first tip is number 1, which mState already holds, so the label
    // is filled here.
    ChangeTips();
}

void BattleGuideTipsUI::OnAfterFrame() {
    if (Battle::IsOver() || !PVPMgr::Ins || !PVPMgr::Ins->MyShipControl) {
        return;
    }
    if (const auto escort = PVPMgr::Ins->Get<PVPMgrHuSong>()) {
        SetState(OwnTeam() == EscortTeam ? EscortTip(*escort) : RaiderTip(*escort));
        // Once set it stays set, so a raider who leaves the circle does not go back to the first
        // tip.
        isEntered = isEntered || HuSongUI::isMyShipIn();
    } else if (const auto stars = PVPMgrStar::Current()) {
        SetState(StarTip(*stars));
    }
}

void BattleGuideTipsUI::SetState(int state) {
    if (std::exchange(mState, state) != state) {
        ChangeTips();
    }
}

void BattleGuideTipsUI::ChangeTips() {
    TipsText->UpdateValue(GameData::Mode == ModeNumber::Escort
                              ? fmt::format("[[battle3_team{}_guide_tips{}]]", OwnTeam(), mState)
                              : fmt::format("[[battle5_guide_tips{}]]", mState));
}

// The first match wins. After one departure the tip is StayClose even beyond the centre; after two
// it is MakeForMiddle until the centre is crossed, then MakeForGoal.
int BattleGuideTipsUI::EscortTip(const PVPMgrHuSong& battle) {
    const int departures = battle.HuSongShip->forwardTimes;
    if (HuSongUI::isMyShipIn() && !isUnlock()) {
        return AwaitDeparture;
    }
    if (BattleInfo::Ins->HuSongIn == BothTeamsInCircle) {
        return DriveOff;
    }
    if (departures == 1) {
        return StayClose;
    }
    if (isCrossCenter()) {
        return MakeForGoal;
    }
    return departures > 1 ? MakeForMiddle : Approach;
}

int BattleGuideTipsUI::RaiderTip(const PVPMgrHuSong& battle) const {
    // A negative speed means that the escorted ship is being driven back.
    if (battle.HuSongShip->Velocity() < 0) {
        return KeepPushing;
    }
    return isEntered ? HoldThemUp : Intercept;
}

int BattleGuideTipsUI::StarTip(const PVPMgrStar& battle) const {
    const int ours = battle.GetStarNum(OwnTeam());
    const int theirs = battle.GetStarNum(OwnTeam() == 1 ? 2 : 1);
    // A full count is not enough without the lead: at 10 stars each with 10 needed, the tip falls
    // through to the player's own stars.
    if (ours > theirs && ours >= Mode5TeamFull) {
        return HoldTheLead;
    }
    return battle.GetSelfStarNum() >= StarsWorthGuarding ? GuardYours : Collect;
}
