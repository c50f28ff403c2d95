#pragma once

#include "config/CfgMgr.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/input/Pointer.h"
#include "engine/ui/layout/Bounds.h"
#include "ui/widgets/MenuGuide.h"

class GuideCaption;
class Image;
class LanguageLabel;
class Rect;

/// Leads a new player through one feature of the menu: a dark mask with a hole round the control to press, a captain
/// who speaks between the steps, a bubble that points, and a tip. The feature's screens move it on; see MenuGuide.
class Guide4MainMgr : public Component, public HitFilter, public PressListener {
public:
    using TGuideStepType = MenuGuide::Step;

    static inline Ref<Guide4MainMgr> Ins;

    /// The guide's type × 100 + the step of the current row.
    int GetStep() const;

    /// Starts guide `type`. `t` is what its first action points at, once any opening text has been tapped away.
    void Begin(int type, const Ref<Node>& t);
    void NextStep(const Ref<Node>& t, int add);
    void DoNextStep(const Ref<Node>& t, int add) { NextStep(t, add); }
    void PreStep(const Ref<Node>& t, int sub);
    /// The guided action has completed the guide: tells the server, then closes or goes on by the step.
    void SendOverToServer();
    void HideBubble();
    /// What the hole lies over, if anything.
    const Ref<Node>& Target() const { return target; }

    bool CatchesTouch(Vec2 screenPoint) const override;
    void OnTap(const Pointer&) override;

    void SetShipId(int id);
    void SetCaptainId(int id);
    /// A second target, which later steps point at.
    void SetTempTarget(const Ref<Node>& t);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECT(Guide4MainMgr, Component, Fields(Mask, Tips, TipsText, TextBg, TipsBubble));

    const Config::guide::Record& Current() const { return Records.at(Step); }
    std::string LabelKey() const;
    void Advance(const Ref<Node>& t, int add);
    void CheckStep();
    void ShowText();
    void ShowTips();
    void PointAt(int bubble, int at);
    /// Shows the balloon, on the other side where its own leaves the screen; says which it shows.
    int PlaceOnItsSide(int bubble, Vec2 point);
    /// Whether the shown balloon lies on the screen and on nothing of `keptInView`, in the overlay's units.
    bool StandsClear(int bubble, const std::vector<Bounds>& keptInView) const;
    std::vector<Bounds> NeighbourBounds() const;
    void CollectNamesakes(const Node& node, std::vector<Bounds>& into) const;
    void FollowTheTarget();
    void ShowBubble(int bubble, Vec2 position);
    Ref<Rect> BalloonOf(int bubble) const;
    Ref<Rect> HandOf(int bubble) const;
    void KeepOnScreen(Rect& balloon, float restX);
    void HideText();
    void HideTips();
    void SetMaskOn(bool on);
    void CloseHole();
    void ResetTarget(bool reset);
    void PushHole();
    /// The target's corners in the overlay's own space.
    Bounds TargetBounds() const;
    void GoToGuide(int training);
    void End();
    void KeepBelowNewDialogs();
    void NoteStep();

    Task<> GuideOver();
    Task<> IWaitBegin();
    Task<> ISendStepToS(int value);

    Ref<Image> Mask;
    Ref<Node> Tips;
    Ref<LanguageLabel> TipsText;
    Ref<GuideCaption> TextBg;
    /// Above, left, below and right of the point that they are placed at.
    std::vector<Ref<Rect>> TipsBubble;
    /// Where each balloon rests on its tail.
    std::vector<float> BalloonXs;
    /// Where each balloon's hand taps, from its tail.
    std::vector<Vec2> HandSpots;

    int Step = 0;
    int GuideType = 0;
    std::vector<Config::guide::Record> Records;
    Ref<Node> target;
    /// Where the target stood when the balloon was last pointed at it, while a balloon points.
    Bounds pointedAt;
    bool isPointing = false;
    Shared<Material> material;
    Vec2 center{0};
    float sliderX = 0;
    float sliderY = 0;
    float curX = 0;
    float curY = 0;
    float v2 = 0;
    float v3 = 0;
    bool TouchToNext = false;
    bool isReporting = false;
    bool isReported = false;
};
