#pragma once

#include "battle/flow/BattleGuide.h"
#include "battle/ship/ShipControl.h"
#include "config/CfgMgr.h"
#include "ui/battle/ScreenGuide.h"

class GuideBubble;
class GuideCaption;
class GuideTips;
class LoadingUI;

/// What the three battle tutorials share: walking the rows of the `guide` table and reporting each step, masking the
/// controls, the hints, the target ships and the way out. See docs/tutorials.md.
class GuideDriver : public Component, public BattleGuide, public ScreenGuide {
public:
    /// Whichever tutorial runs.
    static inline Ref<GuideDriver> Running;

    int CurrentStep() const override { return StepAt(Step); }
    int UpcomingStep() const override { return StepAt(Step + 1); }
    /// Enters the next step before it returns, and reports it.
    void NextStep() override;

    /// Remembers that the tutorial was played, completes it on the server and leaves for the menu, or for the login
    /// if the link is lost.
    void Finish();

    void InitControlUI(const Ref<Node>& controlUI) override;
    void UseNone() override { OnlyUse({}); }
    bool IsLoading() const override;
    void HideBubble(int index) override;
    void HideBubbles() override;
    void ReShowBubble(int index) override;

    void OnCreate() override;

protected:
    using Controls = std::initializer_list<Ref<Node>>;

    /// The step that a row's number stands for.
    virtual int StepOf(const Config::guide::Record& row) const = 0;
    /// The step once the rows have run out.
    virtual int EndStep() const = 0;
    /// What is added to a step for the server.
    virtual int ReportOffset() const = 0;
    /// The guide that the server is told to complete.
    virtual int GuideId() const = 0;
    virtual void DoNextStep() = 0;

    // The rows
    void LoadRecords(int type);
    bool HasStep(int step) const;
    bool IsAtAny(std::initializer_list<int> steps) const;
    bool IsPastLastRow() const { return Step >= std::ssize(Records); }
    int StepAt(int index) const;
    /// Moves on one row, and finishes if the last step is left. Gives whether there is a row to enter.
    bool LeaveRow();
    /// Enters the current row by an ordinary advance, for a tutorial without its opening row.
    void EnterWithoutOpening();
    /// The text key of the current row.
    std::string RowText() const;

    // The controls
    std::array<Ref<Node>, 6> AllControls() const { return {Helm, Anchor, SpeedUpBtn, SkillBtn, CannonBtn, SubGunBtn}; }
    /// Dims the other controls, and lets touches through them.
    void OnlyUse(Controls controls);
    void UseAll();
    /// While set, every touch goes to the tutorial.
    void CatchTouches(bool catches);

    // The hints
    /// Takes every touch, and gives the call that lets the next tap move on.
    Callback<> AwaitTap();
    void ShowHeadline(float pause = 0);
    void ShowSpeech();
    void ShowBubble(Bubble bubble, const Ref<Node>& control, const std::string& text);
    void HideHints();

    // The ships (GuideDriverShips.cpp)
    static ShipControl& Own();
    static Node& View();
    static void PlaceOwn(Vec3 position, Quat rotation);
    static float DistanceTo(const Ref<Node>& place);
    static bool IsSunk(const Ref<ShipControl>& ship) { return ship && ship->Die; }
    static Shared<PVPPlayer> TargetEntry(int64_t id, int shipCfgId, int64_t nameNumber);
    /// It lies still, heading as the own ship does. It has no overhead display yet.
    static Ref<ShipControl> SpawnTarget(const Shared<PVPPlayer>& entry, Vec3 position);

    /// Of the current row.
    int Step = 0;
    std::vector<Config::guide::Record> Records;

    Ref<Node> Helm;
    Ref<Node> Anchor;
    Ref<Node> SpeedUpBtn;
    Ref<Node> SkillBtn;
    Ref<Node> CannonBtn;
    Ref<Node> SubGunBtn;

    Ref<GuideCaption> TextBg;
    Ref<GuideTips> Tips;

    /// The target ships count on from this id.
    static constexpr int64_t TargetIdBase = 10;
    /// How long the opening headline lets the scene be seen first.
    static constexpr float OpeningPause = 0.3f;

private:
    REFLECT(GuideDriver, Component, Fields(E4R, TipsBubble, TextBg, Tips, Loading), Actions(OnPointerClick));

    void OnPointerClick();
    Task<> ISendStepToS();
    Task<> GuideOVer();
    Task<> IComplete();

    /// The touch catcher.
    Ref<Node> E4R;
    /// By `Bubble`.
    std::vector<Ref<GuideBubble>> TipsBubble;
    Ref<LoadingUI> Loading;

    bool TouchToNext = false;
    bool isFinishing = false;
    bool isCompletionAnswered = false;
};
