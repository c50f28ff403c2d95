#pragma once

#include "ui/guide/battle/GuideMgr.h"

class GuideTextDialog;

/// The new player's battle, a slower and more talkative first battle for accounts of guide mode 2.
/// Its script is in GuideMgr3Steps.cpp.
class GuideMgr3 : public GuideMgr {
public:
    static inline Ref<GuideMgr3> Ins;

    TGuideStepType GetNextStep() const { return static_cast<TGuideStepType>(UpcomingStep()); }

    Kind GuideKind() const override { return Kind::NewPlayer; }
    bool AllowsViewRotation() const override { return CanRotateView; }
    void HideHint(Hint hint) override;
    void SetAnimActive(bool active) override;
    bool ShowsFootMarker() const override { return FootAnim->Active(); }

    void FinishAnim();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(GuideMgr3, GuideMgr,
            Fields(StartPoint, MoveTarget1, MoveTarget2, MainFireTarget2, SubFireTarget2, SubFireTarget3, DefenceTarget,
                   StartPoint2, TreasureTarget, TreasureTargetPos, MainGunExtend, FootAnim),
            Fields(HandAnim, HelmAnim, HelmAnim_Left, ProgressAnim, SkillBtnAnim, CannonBtnAnim, AnchorBtnAnim,
                   TextDialog),
            Optional(targetShip1), Actions(FinishAnim));

    int StepOf(const Config::guide::Record& row) const override { return row.step(); }
    int EndStep() const override { return GuideStep::NewFinish; }
    int ReportOffset() const override { return 2000; }
    void DoNextStep() override;
    Ref<ShipControl> newShip(Vec3 pos, int64_t id) override;

    void ShowText(int number, float delay = 0);
    /// Shows these controls and hides the others.
    void OnlyActive(Controls controls);
    void ActiveAll();
    /// Hands the player these controls.
    void Release(Controls controls);
    Task<> WaitForAnim(float seconds);
    void PutAt(const Ref<Node>& place);
    static void Halt();
    static void StopViewSpin();
    void PointHelmAt(const Ref<Node>& goal);
    static float YawTo(const Ref<Node>& place);

    // GuideMgr3Steps.cpp
    void EnterSailingStep();
    void EnterGunneryStep();
    void EnterTorpedoStep();
    void EnterShieldStep();
    void EnterTreasureStep();
    void TeachTorpedo(int tip);

    void WatchSailing();
    void WatchViewLesson();
    void WatchFight();
    void WatchBroadside(const Ref<ShipControl>& enemy);
    void WatchTreasure();
    bool AreTargetsSunk() const;

    Ref<Node> StartPoint;
    Ref<Node> MoveTarget1;
    Ref<Node> MoveTarget2;
    Ref<Node> MainFireTarget2;
    Ref<Node> SubFireTarget2;
    Ref<Node> SubFireTarget3;
    Ref<Node> DefenceTarget;
    Ref<Node> StartPoint2;
    /// Is turned towards the own ship, and carries the place of the treasure's guard.
    Ref<Node> TreasureTarget;
    Ref<Node> TreasureTargetPos;

    Ref<Node> MainGunExtend;
    /// The path on the sea and the hand on the button that show how a torpedo is aimed.
    Ref<Node> FootAnim;
    Ref<Node> HandAnim;
    Ref<Node> HelmAnim;
    Ref<Node> HelmAnim_Left;
    Ref<Node> ProgressAnim;
    Ref<Node> SkillBtnAnim;
    Ref<Node> CannonBtnAnim;
    Ref<Node> AnchorBtnAnim;
    Ref<GuideTextDialog> TextDialog;

    /// Only a scene whose rows hold `NewFire1` supplies it.
    Ref<ShipControl> targetShip1;
    Ref<ShipControl> targetShip2;
    Ref<ShipControl> targetShip4;
    Ref<ShipControl> targetShip5;
    Ref<ShipControl> targetShip6;
    Ref<ShipControl> targetShip7;

    bool CanRotateView = true;
    /// How many of the two swipes of the view's lesson have been made.
    int dragStepIndex = 0;
    /// The rows teach torpedoes, so their control may be shown.
    bool NeedShowSub = false;
    /// The step being entered has a text.
    bool showText = false;
};
