#pragma once

#include "ui/guide/battle/GuideDriver.h"

/// The trainings of the ship classes: crossbow, ram and flame, by `GameData::GuideBattleMode`. Each has the player
/// sink one target with the taught control alone, and a second one as he likes.
class GuideMgr2 : public GuideDriver {
public:
    using TGuideStepType = TrainingStep::Type;

    static inline Ref<GuideMgr2> Ins;

    TGuideStepType GetStep() const { return static_cast<TGuideStepType>(CurrentStep()); }

    Kind GuideKind() const override { return Kind::ClassTraining; }
    void InitControlUI(const Ref<Node>& controlUI) override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(GuideMgr2, GuideDriver, Fields(Triangle));

    struct Training;
    static const Training& TrainingOf(int mode);

    int StepOf(const Config::guide::Record& row) const override;
    int EndStep() const override;
    int ReportOffset() const override { return 1201; }
    int GuideId() const override;
    void DoNextStep() override;

    void EnterStep();
    /// `offset` is to the own ship's right and ahead of it.
    void newShip(Vec3 offset, int64_t id);

    /// The template of the marker over each target.
    Ref<Node> Triangle;

    const Training* training = nullptr;
    /// The free fight against the second target is on: an advance only clears the screen for it.
    bool NeedWait = false;
};
