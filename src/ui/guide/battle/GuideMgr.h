#pragma once

#include "ui/guide/battle/GuideDriver.h"

class GuideLine;
class Stronghold;

/// The first battle: sailing, the view, guns, torpedoes, the captain's skill and the stronghold, one after the other.
/// Its script is in GuideMgrSteps.cpp. The new player's battle builds on it.
class GuideMgr : public GuideDriver {
public:
    using TGuideStepType = GuideStep::Type;

    /// Null in the new player's battle.
    static Ref<GuideMgr> Ins();

    TGuideStepType GetStep() const { return static_cast<TGuideStepType>(CurrentStep()); }

    Kind GuideKind() const override { return Kind::FirstBattle; }
    void InitControlUI(const Ref<Node>& controlUI) override;
    void TorpedoPathAnimation() override;

    void OnStart() override;
    void OnFrame() override;

protected:
    int StepOf(const Config::guide::Record& row) const override { return row.step() - 1; }
    int EndStep() const override { return GuideStep::Over; }
    int ReportOffset() const override { return 101; }
    int GuideId() const override { return 1; }
    void DoNextStep() override;

    virtual Ref<ShipControl> newShip(Vec3 pos, int64_t id);
    /// Each target is another ship, counted on from the player's own.
    static int TargetShipType(int64_t id);
    static void LaunchAtOwnShip(ShipControl& enemy);

    /// Takes every touch for that long, and then moves on.
    void WaitForTime(float seconds);
    void LeadTo(Vec3 goal, Color color);
    void LeadTo(Vec3 from, Vec3 goal, Color color);

    /// Shows the stronghold's display, with the enemy about to win.
    static void OpenStrongholdScore();
    float DistanceToStronghold() const;
    void CaptureIfInside();

    static constexpr float ArrivalDistance = 25;
    static constexpr Color GoalColor{0, 1, 0, 1};

    Ref<Stronghold> FortifiedPoint;
    Ref<GuideLine> MoveLine;

private:
    REFLECT(GuideMgr, GuideDriver, Fields(FortifiedPoint, MoveLine),
            Optional(TargetPos, Triangle, ShipsT, Pos1, Pos2, Edges));

    Task<> IWait(float waitTime);
    Task<> IProgress();

    // GuideMgrSteps.cpp
    void RevealControls();
    void EnterSailingStep();
    void EnterGunneryStep();
    void EnterDefenceStep();
    void EnterChaseStep();
    void EnterStrongholdStep();
    /// The ship that the current step is about sinking, if any.
    Ref<ShipControl> Quarry() const;

    void WatchSailing();
    void SkipSailingLessons();
    void WatchStronghold();
    /// Leads from the bow, so that the turn to make shows where the line leaves the ship.
    void LeadFromBow(Vec3 goal);

    Task<> IDelayFire(float delay);
    void SetShipPosAndRotation();
    void StartChase();
    void ShowTorpedoPath();
    void ShowAnchorIcon(bool isUnderWay) const;
    void RevealStronghold();
    void ChangeCaptain();

    /// The goal of the sailing lesson, and the marker over it.
    Ref<Node> TargetPos;
    Ref<Node> Triangle;
    /// The pivot that carries the enemy, at `Pos1`, and the own ship, at `Pos2`, side by side round the map.
    Ref<Node> ShipsT;
    Ref<Node> Pos1;
    Ref<Node> Pos2;
    /// The islands that lie in their way.
    Ref<Node> Edges;

    Ref<Node> TorpedoPath;
    bool NeedChangeCaptain = false;
    TaskHandle WaitC;
    TaskHandle ProgressC;
};
