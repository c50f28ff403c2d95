#pragma once

#include "battle/flow/BattleGuide.h"
#include "battle/flow/PVPMgr.h"
#include "tests/rig/game/GameRig.h"

/// Plays the tutorials by touch and keys alone, as a new player would.
class GuideRig : public GameRig {
public:
    explicit GuideRig(int guideMode = 1, const RigSettings& settings = {})
        : GameRig(settings, {.Guides = {1, 2}, .GuideMode = guideMode}) {}

    static int Now() { return BattleGuide::Current->CurrentStep(); }
    static ShipControl& Own() { return *PVPMgr::Ins->MyShipControl; }

    void Reach(int step, float withinSeconds = 15, Caller caller = Caller::current());
    /// Taps the texts away until that step is there.
    void ReadOn(int step, Caller caller = Caller::current());
    /// Holds a key until the step changes.
    void HoldUntilNext(const std::string& key, Caller caller = Caller::current());
    /// Presses the keys in turn until the step changes.
    void FightUntilNext(std::initializer_list<const char*> keys, Caller caller = Caller::current());
    /// Holds the helm's key until the bow points there.
    void HeadFor(Vec3 place, Caller caller = Caller::current());
    /// Works the helm's keys until the condition holds.
    void SteerTo(Vec3 place, const std::function<bool()>& hasArrived, Caller caller = Caller::current());
    /// What the hints on show say, the tips strip's and every pointer bubble's.
    std::string Hints();
    /// Presses a key, or holds it until the step changes, after checking that a hint names it.
    void PressAsHinted(const std::string& key, Caller caller = Caller::current());
    void HoldAsHinted(const std::string& key, Caller caller = Caller::current());
    /// Presses Space, as the caption's key cap says, until that step is there.
    void ReadOnByKeys(int step, Caller caller = Caller::current());
    /// Lets the hints come up first.
    void Look(const std::string& name);
    /// Whether Look writes its picture. A journey that replays steps which another journey pictures leaves them
    /// unpictured, so that each picture has one writer.
    bool IsPicturing = true;

private:
    /// Gives the hints time to come up, and fails unless one of them names the key.
    void CheckHinted(const std::string& key, Caller caller);
};
