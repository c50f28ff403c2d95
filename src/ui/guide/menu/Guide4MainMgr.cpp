#include "ui/guide/menu/Guide4MainMgr.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "net/AskUntilAnswered.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/guide/hints/GuideCaption.h"
#include "ui/guide/menu/GuideSteps.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>
#include <array>

REGISTER(Guide4MainMgr);

namespace {

using namespace MenuGuide;

constexpr int StepsPerType = 100;
/// Tells the server that a menu guide has begun, and with which step.
constexpr int StartReportBase = 10000;
constexpr float HoleSmoothing = 0.15f;
constexpr float HoleTolerance = 1e-3f;

Vec2 SpotOf(const Bounds& box, Aim spot) {
    const Vec2 middle = box.Center();
    switch (spot) {
    case Aim::Above:
        return {middle.x, box.Max.y};
    case Aim::Below:
        return {middle.x, box.Min.y};
    case Aim::Right:
        return {box.Max.x, middle.y};
    case Aim::Left:
        return {box.Min.x, middle.y};
    case Aim::TopLeft:
        return {box.Min.x, box.Max.y};
    case Aim::BottomRight:
        return {box.Max.x, box.Min.y};
    case Aim::ThreeQuarters:
        return {box.Min.x + 0.75f * box.Size().x, box.Min.y};
    case Aim::HalfWidth:
        // Halfway along the target, wherever it stands.
        return {middle.x, box.Min.y};
    }
    return middle;
}

/// The sides that a balloon may move to when its own covers what it explains, in the order tried.
constexpr std::array SidesToTry{BubbleRight, BubbleLeft, BubbleAbove, BubbleBelow};

Aim SpotFacing(int bubble) {
    switch (bubble) {
    case BubbleLeft:
        return Aim::Left;
    case BubbleBelow:
        return Aim::Below;
    case BubbleRight:
        return Aim::Right;
    default:
        return Aim::Above;
    }
}

/// The top of what the node shows, its own rectangle and its shown children's, in that space's units: a tag that
/// stands above a control belongs to what a balloon above it must leave in view.
float ShownTop(const Node& node, const Rect& space) {
    float top = node.Get<Rect>()->BoundsIn(space).Max.y;
    for (const Ref<Node>& child : node.Children()) {
        if (child->ActiveInScene() && child->Get<Rect>()) {
            top = std::max(top, ShownTop(*child, space));
        }
    }
    return top;
}

void WriteIfChanged(Material& material, std::string_view name, float value) {
    if (std::abs(material.GetFloat(name) - value) > HoleTolerance) {
        material.SetFloat(name, value);
    }
}

} // namespace

void Guide4MainMgr::OnCreate() {
    Ins = this;
    Presence::MenuGuideRecord& presence = Presence::MenuGuide;
    presence.Enter(this);
    presence.Step = 0;
    presence.ShipId = 0;
    presence.CaptainId = 0;
    presence.TempTarget = nullptr;
    presence.NextStep.Join(this, &Guide4MainMgr::NextStep);
    presence.PreStep.Join(this, &Guide4MainMgr::PreStep);
    presence.SendOverToServer.Join(this, &Guide4MainMgr::SendOverToServer);
    presence.Hide.Join(this, [this] { GetNode()->SetActive(false); });
    presence.Reshow.Join(this, [this] { GetNode()->SetActive(true); });

    for (int bubble = 0; bubble < std::ssize(TipsBubble); ++bubble) {
        BalloonXs.push_back(BalloonOf(bubble)->AnchoredPosition().x);
        HandSpots.push_back(HandOf(bubble)->AnchoredPosition());
    }
    material = Mask->GetMaterial()->Clone();
    Mask->SetMaterial(material);
    HideText();
    HideTips();
    HideBubble();
    PushHole();
}

int Guide4MainMgr::GetStep() const {
    return Step < std::ssize(Records) ? Current().type() * StepsPerType + Current().step() : 0;
}

std::string Guide4MainMgr::LabelKey() const {
    return fmt::format("[[guide{}_{}]]", Current().type(), Current().step());
}

void Guide4MainMgr::NoteStep() {
    Presence::MenuGuide.Step = GetStep();
}

void Guide4MainMgr::SetShipId(int id) {
    Presence::MenuGuide.ShipId = id;
}

void Guide4MainMgr::SetCaptainId(int id) {
    Presence::MenuGuide.CaptainId = id;
}

void Guide4MainMgr::SetTempTarget(const Ref<Node>& t) {
    Presence::MenuGuide.TempTarget = t;
}

void Guide4MainMgr::Begin(int type, const Ref<Node>& t) {
    for (const Config::guide::Record& row : CfgMgr::GetTable<Config::guide>()->records()) {
        if (row.type() == type && row.active() == 1) {
            Records.push_back(row);
        }
    }
    if (Records.empty()) {
        std::erase(GameData::GuidSteps, type);
        GameData::IsGuide = false;
        GetNode()->Destroy();
        return;
    }
    GuideType = type;
    GameData::IsGuide = true;
    Step = 0;
    NoteStep();
    const Presentation& opening = StepOf(GetStep()).OnEntry;
    if (opening.What == Presentation::OpeningText) {
        ShowText();
    }
    target = t;
    if (opening.AfterAFrame) {
        Start(IWaitBegin());
    } else {
        ResetTarget(false);
    }
    Start(ISendStepToS(GetStep() + StartReportBase));
}

Task<> Guide4MainMgr::IWaitBegin() {
    co_await NextFrame();
    ResetTarget(true);
    CheckStep();
}

Task<> Guide4MainMgr::ISendStepToS(int value) {
    co_await MainClient::Ins->CompleteGuideStep(value);
}

void Guide4MainMgr::NextStep(const Ref<Node>& t, int add) {
    if (isReporting || Step >= std::ssize(Records)) {
        return;
    }
    const GuideStep& step = StepOf(GetStep());
    switch (step.OnAdvance) {
    case Move::Training:
        GoToGuide(step.Training);
        break;
    case Move::Close:
        End();
        break;
    case Move::FinishReport:
        SendOverToServer();
        break;
    case Move::NextRow:
        Advance(t, add);
        break;
    }
}

void Guide4MainMgr::Advance(const Ref<Node>& t, int add) {
    Step += add;
    if (Step >= std::ssize(Records)) {
        // Past its last row without a closing step: the guide is done all the same.
        Step = std::ssize(Records) - 1;
        NoteStep();
        if (isReported) {
            End();
        } else {
            SendOverToServer();
        }
        return;
    }
    NoteStep();
    const Presentation& entry = StepOf(GetStep()).OnEntry;
    if (entry.What == Presentation::FinishReport) {
        SendOverToServer();
        return;
    }
    SetMaskOn(!entry.MaskOff);
    target = entry.Aims == Presentation::Second ? Presence::MenuGuide.TempTarget : t;
    ResetTarget(true);
    CheckStep();
}

void Guide4MainMgr::PreStep(const Ref<Node>& t, int sub) {
    Step = std::max(0, Step - sub);
    NoteStep();
    SetMaskOn(true);
    target = t;
    ResetTarget(true);
    CheckStep();
}

void Guide4MainMgr::CheckStep() {
    const Presentation& entry = StepOf(GetStep()).OnEntry;
    if (entry.Aims == Presentation::Cleared) {
        SetMaskOn(true);
        CloseHole();
    }
    HideText();
    HideBubble();
    HideTips();
    switch (entry.What) {
    case Presentation::Text:
        ShowText();
        break;
    case Presentation::Tip:
        ShowTips();
        break;
    case Presentation::Pointer:
        // Any bubble stands on its target; the steps that name NeedsTarget are those whose target may be none.
        if (target && target->Get<Rect>()) {
            PointAt(entry.Bubble, static_cast<int>(entry.At));
        }
        break;
    case Presentation::Nothing:
    case Presentation::OpeningText:
    case Presentation::FinishReport:
        break;
    }
}

void Guide4MainMgr::ShowText() {
    SetMaskOn(true);
    TouchToNext = false;
    TextBg->ShowHeadline(LabelKey(), 0, {this, [this] { TouchToNext = true; }});
}

void Guide4MainMgr::HideText() {
    TextBg->Hide();
}

void Guide4MainMgr::ShowTips() {
    Tips->SetActive(true);
    TipsText->UpdateValue(LabelKey());
}

void Guide4MainMgr::HideTips() {
    Tips->SetActive(false);
}

/// The balloon speaks from the step's own side where it leaves its target and the target's neighbours in view;
/// otherwise from the first side that does, and from the step's own side when none does.
void Guide4MainMgr::PointAt(int bubble, int at) {
    const Bounds box = TargetBounds();
    pointedAt = box;
    std::vector<Bounds> keptInView = NeighbourBounds();
    keptInView.push_back(box);
    HideBubble();
    if (!StandsClear(PlaceOnItsSide(bubble, SpotOf(box, static_cast<Aim>(at))), keptInView)) {
        const bool isClearElsewhere = std::ranges::any_of(SidesToTry, [&](int side) {
            if (side == bubble) {
                return false;
            }
            HideBubble();
            ShowBubble(side, SpotOf(box, SpotFacing(side)));
            return StandsClear(side, keptInView);
        });
        if (!isClearElsewhere) {
            HideBubble();
            PlaceOnItsSide(bubble, SpotOf(box, static_cast<Aim>(at)));
        }
    }
    isPointing = true;
}

/// A balloon that would leave the screen at the top or the bottom speaks from the other side of the target.
int Guide4MainMgr::PlaceOnItsSide(int bubble, Vec2 point) {
    ShowBubble(bubble, point);
    if (bubble != BubbleAbove && bubble != BubbleBelow) {
        return bubble;
    }
    const Bounds screen = Get<Rect>()->LocalBounds();
    const Bounds balloon = BalloonOf(bubble)->BoundsIn(*Get<Rect>());
    if (balloon.Min.y >= screen.Min.y && balloon.Max.y <= screen.Max.y) {
        return bubble;
    }
    HideBubble();
    const bool isBelow = bubble == BubbleBelow;
    const int other = isBelow ? BubbleAbove : BubbleBelow;
    const float targetTop = TargetBounds().Max.y;
    const float shownTop = ShownTop(*target, *Get<Rect>());
    ShowBubble(other, {point.x, isBelow ? shownTop : TargetBounds().Min.y});
    if (isBelow) {
        // The balloon speaks over the target's tags, and the hand still taps the target.
        HandOf(other)->SetAnchoredPosition(HandSpots.at(other) - Vec2(0, shownTop - targetTop));
    }
    return other;
}

bool Guide4MainMgr::StandsClear(int bubble, const std::vector<Bounds>& keptInView) const {
    // Balloons that merely touch an edge cover nothing.
    constexpr float Touching = 1;
    const Bounds balloon = BalloonOf(bubble)->BoundsIn(*Get<Rect>());
    const Bounds screen = Get<Rect>()->LocalBounds();
    if (balloon.Min.x < screen.Min.x || balloon.Min.y < screen.Min.y || balloon.Max.x > screen.Max.x ||
        balloon.Max.y > screen.Max.y) {
        return false;
    }
    const Bounds body = balloon.Inset({Vec2(Touching), Vec2(Touching)});
    return std::ranges::none_of(keptInView, [&](const Bounds& kept) { return !body.Intersection(kept).IsEmpty(); });
}

/// The other cells of the row, list or grid that the target stands in: the shown nodes of its name about it.
std::vector<Bounds> Guide4MainMgr::NeighbourBounds() const {
    const Ref<Node> row = target->Parent();
    const Ref<Node> around = row && row->Parent() ? row->Parent() : row;
    std::vector<Bounds> neighbours;
    if (around) {
        CollectNamesakes(*around, neighbours);
    }
    return neighbours;
}

void Guide4MainMgr::CollectNamesakes(const Node& node, std::vector<Bounds>& into) const {
    for (const Ref<Node>& child : node.Children()) {
        if (!child->ActiveInScene() || child == target) {
            continue;
        }
        if (child->Name() == target->Name() && child->Get<Rect>()) {
            into.push_back(child->Get<Rect>()->BoundsIn(*Get<Rect>()));
        } else {
            CollectNamesakes(*child, into);
        }
    }
}

/// A dialog that steps aside off the buttons behind it takes the target along: the balloon goes with it.
void Guide4MainMgr::FollowTheTarget() {
    // Less than this is the rounding of a layout, which no eye would notice.
    constexpr float Hair = 1;
    if (!isPointing || !target || !target->Get<Rect>()) {
        return;
    }
    const Bounds box = TargetBounds();
    const Vec2 moved = glm::max(glm::abs(box.Min - pointedAt.Min), glm::abs(box.Max - pointedAt.Max));
    if (moved.x >= Hair || moved.y >= Hair) {
        const Presentation& entry = StepOf(GetStep()).OnEntry;
        PointAt(entry.Bubble, static_cast<int>(entry.At));
    }
}

Ref<Rect> Guide4MainMgr::BalloonOf(int bubble) const {
    return TipsBubble.at(bubble)->GetNode()->Find<Rect>("Balloon");
}

Ref<Rect> Guide4MainMgr::HandOf(int bubble) const {
    return TipsBubble.at(bubble)->GetNode()->Find<Rect>("Hand");
}

void Guide4MainMgr::ShowBubble(int bubble, Vec2 position) {
    const Ref<Rect>& shown = TipsBubble.at(bubble);
    shown->GetNode()->SetActive(true);
    shown->SetLocalPosition(position);
    HandOf(bubble)->SetAnchoredPosition(HandSpots.at(bubble));
    BalloonOf(bubble)->GetNode()->Find<LanguageLabel>("Text")->UpdateValue(LabelKey());
    KeepOnScreen(*BalloonOf(bubble), BalloonXs.at(bubble));
}

/// Slides a balloon along its tail, so that it stays clear of the screen's edges.
void Guide4MainMgr::KeepOnScreen(Rect& balloon, float restX) {
    constexpr float Margin = 16;
    balloon.SetAnchoredX(restX);
    const Bounds screen = Get<Rect>()->LocalBounds();
    const Bounds box = balloon.BoundsIn(*Get<Rect>());
    const float shift =
        std::max(0.0f, screen.Min.x + Margin - box.Min.x) - std::max(0.0f, box.Max.x - screen.Max.x + Margin);
    balloon.SetAnchoredX(restX + shift);
}

void Guide4MainMgr::HideBubble() {
    isPointing = false;
    for (const Ref<Rect>& bubble : TipsBubble) {
        bubble->GetNode()->SetActive(false);
    }
}

void Guide4MainMgr::SetMaskOn(bool on) {
    Mask->SetEnabled(on);
}

void Guide4MainMgr::CloseHole() {
    target = nullptr;
    sliderX = 0;
    sliderY = 0;
    curX = 0;
    curY = 0;
    PushHole();
}

Bounds Guide4MainMgr::TargetBounds() const {
    return target->Get<Rect>()->BoundsIn(*Get<Rect>());
}

void Guide4MainMgr::ResetTarget(bool reset) {
    if (target && target->Get<Rect>() && reset) {
        const Bounds box = TargetBounds();
        sliderX = box.Size().x / 2;
        sliderY = box.Size().y / 2;
        center = box.Center();
        material->SetVector("_Center", Vec4(center, 0, 0));
        // The hole opens over the whole screen and then closes in on the target.
        const Bounds screen = Get<Rect>()->LocalBounds();
        curX = std::max({curX, std::abs(screen.Min.x - center.x), std::abs(screen.Max.x - center.x)});
        curY = std::max({curY, std::abs(screen.Min.y - center.y), std::abs(screen.Max.y - center.y)});
    }
    PushHole();
}

void Guide4MainMgr::PushHole() {
    material->SetFloat("_SilderX", curX);
    material->SetFloat("_SilderY", curY);
}

void Guide4MainMgr::OnFrame() {
    if (target && target->Get<Rect>()) {
        // The target may still be sliding into place.
        const Bounds box = TargetBounds();
        sliderX = box.Size().x / 2;
        sliderY = box.Size().y / 2;
        center = box.Center();
        material->SetVector("_Center", Vec4(center, 0, 0));
    }
    const float delta = Time::UnscaledDelta();
    curX = SmoothDamp(curX, sliderX, v2, HoleSmoothing, delta);
    curY = SmoothDamp(curY, sliderY, v3, HoleSmoothing, delta);
    WriteIfChanged(*material, "_SilderX", curX);
    WriteIfChanged(*material, "_SilderY", curY);
    FollowTheTarget();
    KeepBelowNewDialogs();
}

/// The guide may point into a dialog, and then lies over it; a prompt that opens later lies over the guide.
void Guide4MainMgr::KeepBelowNewDialogs() {
    const Ref<Node> node = GetNode();
    const Ref<Node> dialogs = MenuMgr::Ins ? MenuMgr::Ins->DialogPanel : nullptr;
    if (!dialogs || node->Parent() != dialogs->Parent()) {
        return;
    }
    Ref<Node> guided;
    for (Ref<Node> up = target; up && !guided; up = up->Parent()) {
        if (up->Parent() == dialogs) {
            guided = up;
        }
    }
    const std::vector<Ref<Node>> open = dialogs->Children();
    const bool overDialogs = guided && !open.empty() && open.back() == guided;
    const int dialogsAt = dialogs->SiblingIndex();
    const int mine = node->SiblingIndex();
    if (overDialogs ? mine < dialogsAt : mine > dialogsAt) {
        node->SetSiblingIndex(dialogsAt);
    }
}

bool Guide4MainMgr::CatchesTouch(Vec2 screenPoint) const {
    if (!target || !target->Get<Rect>() || TextBg->GetNode()->Active()) {
        return true;
    }
    return !target->Get<Rect>()->ContainsScreenPoint(screenPoint);
}

void Guide4MainMgr::OnTap(const Pointer&) {
    if (TouchToNext) {
        TouchToNext = false;
        NextStep(target, 1);
    }
}

void Guide4MainMgr::SendOverToServer() {
    if (!isReporting) {
        isReporting = true;
        Start(GuideOver());
    }
}

Task<> Guide4MainMgr::GuideOver() {
    {
        const LoadingGuard loading;
        SetMaskOn(false);
        HideBubble();
        const int type = GuideType;
        // A report whose link is lost is made again once the player is back, so that the guide never stays half shut.
        co_await IAskUntilAnswered<bool>([type] { return MainClient::Ins->CompleteGuide(type); });
    }
    isReporting = false;
    isReported = true;
    const AfterReport after = StepOf(GetStep()).AfterFinishReport;
    if (after == AfterReport::Close || (Step >= std::ssize(Records) - 1 && after != AfterReport::NextRow)) {
        End();
    } else if (after == AfterReport::NextRow) {
        SetMaskOn(true);
        CloseHole();
        Advance(nullptr, 1);
    }
}

void Guide4MainMgr::GoToGuide(int training) {
    GameData::IsGuide = true;
    GameData::GuideBattleMode = training;
    GameData::IsReconnectBattle = false;
    Scenes::Load("loading");
}

void Guide4MainMgr::End() {
    GetNode()->Destroy();
}

void Guide4MainMgr::OnDestroy() {
    Ins = nullptr;
    if (Scenes::IsLeaving() || !MainSceneMgr::Ins || !MenuMgr::Ins) {
        return;
    }
    if (MainSceneMgr::Ins->GetNode()->ActiveInScene() && !MenuMgr::Ins->HasOpenDialog()) {
        MainSceneMgr::Ins->CheckGuide();
    }
}
