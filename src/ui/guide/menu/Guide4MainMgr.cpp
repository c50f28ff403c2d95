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
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>
#include <map>

REGISTER(Guide4MainMgr);

namespace {

using namespace MenuGuide;

constexpr int StepsPerType = 100;
/// Tells the server that a menu guide has begun, and with which step.
constexpr int StartReportBase = 10000;
constexpr float HoleSmoothing = 0.15f;
constexpr float HoleTolerance = 1e-3f;

enum Bubble { BubbleAbove, BubbleLeft, BubbleBelow, BubbleRight };

/// Where on its target a bubble points.
enum class Spot { Above, Below, Right, Left, TopLeft, BottomRight, ThreeQuarters, HalfWidth };

struct Presentation {
    enum Kind { Nothing, Text, Tip, Pointer } What = Nothing;
    int Bubble = BubbleAbove;
    Spot At = Spot::Above;
    /// Without a target the step shows no bubble, and the mask stays.
    bool NeedsTarget = false;
};

Presentation Text() {
    return {.What = Presentation::Text};
}

Presentation Point(int bubble, Spot at, bool needsTarget = false) {
    return {.What = Presentation::Pointer, .Bubble = bubble, .At = at, .NeedsTarget = needsTarget};
}

/// What each step shows when it is reached by an advance. The opening texts and the steps that report instead show
/// nothing then.
const std::map<int, Presentation>& Presentations() {
    static const std::map<int, Presentation> table{
        {TapInfoBtn, Point(BubbleBelow, Spot::HalfWidth)},
        {TapEditBtn, Point(BubbleBelow, Spot::Below)},
        {TapEditNameBtn, Point(BubbleBelow, Spot::Below)},
        {EditName, {.What = Presentation::Tip}},
        {SaveName, Point(BubbleLeft, Spot::TopLeft)},
        {SLUTouchShipBtn, Point(BubbleAbove, Spot::Above)},
        {SLUChooseShip, Point(BubbleBelow, Spot::Below, true)},
        {SLUArmorUp, Point(BubbleRight, Spot::Right)},
        {SLUCannonUp, Point(BubbleRight, Spot::Right)},
        {SLUTorpedoUp, Point(BubbleRight, Spot::Right)},
        {SLURamUp, Point(BubbleRight, Spot::Right)},
        {SLUShipUp, Point(BubbleRight, Spot::Right)},
        {SLUEnd, Text()},
        {SLUEnd2, Point(BubbleBelow, Spot::BottomRight)},
        {SLUEnd3, Point(BubbleBelow, Spot::BottomRight)},
        {BuilTouchShipBtn, Point(BubbleAbove, Spot::Above)},
        {BuilChooseShip, Point(BubbleBelow, Spot::Below, true)},
        {BuilTouchBtn, Point(BubbleRight, Spot::Right)},
        {BuilShipEnd, Text()},
        {HireTouchCaptainBtn, Point(BubbleAbove, Spot::Above)},
        {HireChooseCaptain, Point(BubbleBelow, Spot::Below, true)},
        {HireTouchBtn, Point(BubbleLeft, Spot::TopLeft)},
        {HireCaptainEnd, Text()},
        {CLUTouchCaptainBtn, Point(BubbleAbove, Spot::Above)},
        {CLUChooseCaptain, Point(BubbleBelow, Spot::Below, true)},
        {CLUTouchBtn, Point(BubbleLeft, Spot::TopLeft)},
        {CLUEnd, Text()},
        {TouchChest, Point(BubbleBelow, Spot::ThreeQuarters)},
        {OpenChest, Point(BubbleAbove, Spot::Above)},
        {TouchGuildBtn, Point(BubbleAbove, Spot::Above)},
        {GuildDes, Text()},
        {TouchTrainingBtn, Point(BubbleBelow, Spot::Below, true)},
        {TrainingE, Point(BubbleAbove, Spot::Above)},
        {TouchCrewBtn, Point(BubbleAbove, Spot::Above)},
        {TouchGetCrewBtn, Point(BubbleAbove, Spot::Above)},
        {TouchGetCrewGoldBtn, Point(BubbleRight, Spot::Right)},
        {GetCrewGoldReturn, Point(BubbleRight, Spot::Right)},
        {TouchGetCrewGemBtn, Point(BubbleRight, Spot::Right)},
        {GetCrewGemReturn, Point(BubbleRight, Spot::Right)},
        {GetCrewGoodJob, Text()},
        {TouchManageCrewBtn, Point(BubbleBelow, Spot::Below, true)},
        {ChooseBlueCrewPos, Point(BubbleBelow, Spot::Below, true)},
        {ChooseBlueCrew, Point(BubbleBelow, Spot::Below, true)},
        {ChooseGreenCrewPos, Point(BubbleBelow, Spot::Below, true)},
        {ChooseGreenCrew, Point(BubbleBelow, Spot::Below, true)},
        {CrewE, Text()},
        // The adventure stands at the left edge of the main panel, so its balloon speaks from the right.
        {TouchAdventureBtn, Point(BubbleRight, Spot::Right)},
        {ReceiveAdventure, Point(BubbleAbove, Spot::Above)},
        {ToNewSubGunGuide, Text()},
        {ToRamGuide, Text()},
        {TouchChest2, Point(BubbleBelow, Spot::ThreeQuarters)},
        {OpenChest2, Point(BubbleAbove, Spot::Above)},
        {NewBattleChestEnd2, Text()},
        {FightB, Point(BubbleAbove, Spot::Above)},
        {ChooseFightMode, Point(BubbleRight, Spot::Right)},
        {FightE, Point(BubbleAbove, Spot::Above)},
        {TouchChest3, Point(BubbleBelow, Spot::ThreeQuarters)},
        {ToNewFlameGuide, Text()},
    };
    return table;
}

bool IsAny(int step, std::initializer_list<int> steps) {
    return std::ranges::count(steps, step) > 0;
}

bool OpensWithText(int step) {
    return IsAny(step, {Welcom, CanShipLvUp, CanBuilShip, CanHireCaptain, CanCaptainLvUp, NewBattleChest, GuildUnlock,
                        TrainingB, CrewUnlock, AdventureB, NewSubGunB, NewRamB, NewBattleChest2, NewBattleChest3,
                        NewFlameB});
}

/// The steps whose row stands for the report itself, and shows nothing.
bool ReportsOnArrival(int step) {
    return IsAny(step, {EditNameE, NewBattleChestEnd, AdventureE});
}

bool ReportsOnAdvance(int step) {
    return IsAny(step, {GuildDes, TrainingE, CrewE, FightE});
}

bool ClosesOnAdvance(int step) {
    return IsAny(step, {BuilShipEnd, SLUEnd3, HireCaptainEnd, CLUEnd, NewBattleChestEnd2});
}

bool ClosesAfterReport(int step) {
    return IsAny(step, {EditNameE, NewBattleChestEnd, GuildDes, TrainingE, CrewE, AdventureE, ToNewSubGunGuide,
                        ToRamGuide, FightE, TouchChest3, ToNewFlameGuide});
}

/// After these the guide's closing text follows, with the hole shut.
bool TextFollowsReport(int step) {
    return IsAny(step, {SLUShipUp, BuilTouchBtn, HireTouchBtn, CLUTouchBtn, OpenChest2});
}

bool ClosesHole(int step) {
    return IsAny(step, {GuildDes, GetCrewGoodJob, CrewE});
}

/// The training battle that a step hands over to, or 0.
int TrainingOf(int step) {
    static const std::map<int, int> trainings{{ToNewSubGunGuide, 1}, {ToRamGuide, 2}, {ToNewFlameGuide, 3}};
    const auto found = trainings.find(step);
    return found == trainings.end() ? 0 : found->second;
}

bool PointsAtSecondTarget(int step) {
    return IsAny(step, {SLUEnd2, SLUEnd3, TouchManageCrewBtn});
}

Vec2 SpotOf(const Bounds& box, Spot spot) {
    const Vec2 middle = box.Center();
    switch (spot) {
    case Spot::Above:
        return {middle.x, box.Max.y};
    case Spot::Below:
        return {middle.x, box.Min.y};
    case Spot::Right:
        return {box.Max.x, middle.y};
    case Spot::Left:
        return {box.Min.x, middle.y};
    case Spot::TopLeft:
        return {box.Min.x, box.Max.y};
    case Spot::BottomRight:
        return {box.Max.x, box.Min.y};
    case Spot::ThreeQuarters:
        return {box.Min.x + 0.75f * box.Size().x, box.Min.y};
    case Spot::HalfWidth:
        // Halfway along the target, wherever it stands.
        return {middle.x, box.Min.y};
    }
    return middle;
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

    for (const Ref<Rect>& bubble : TipsBubble) {
        BalloonXs.push_back(bubble->GetNode()->Find("Text")->Parent()->Get<Rect>()->AnchoredPosition().x);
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
    if (OpensWithText(GetStep())) {
        ShowText();
    }
    target = t;
    if (GetStep() == FightB) {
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
    const int step = GetStep();
    if (const int training = TrainingOf(step)) {
        GoToGuide(training);
    } else if (ClosesOnAdvance(step)) {
        End();
    } else if (ReportsOnAdvance(step)) {
        SendOverToServer();
    } else {
        Advance(t, add);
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
    const int step = GetStep();
    if (ReportsOnArrival(step)) {
        SendOverToServer();
        return;
    }
    SetMaskOn(step != EditName);
    target = PointsAtSecondTarget(step) ? Presence::MenuGuide.TempTarget : t;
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
    const int step = GetStep();
    if (ClosesHole(step)) {
        SetMaskOn(true);
        CloseHole();
    }
    HideText();
    HideBubble();
    HideTips();
    const auto found = Presentations().find(step);
    if (found == Presentations().end()) {
        return;
    }
    const Presentation& shows = found->second;
    switch (shows.What) {
    case Presentation::Text:
        ShowText();
        break;
    case Presentation::Tip:
        ShowTips();
        break;
    case Presentation::Pointer:
        if (target && target->Get<Rect>()) {
            ShowBubble(shows.Bubble, SpotOf(TargetBounds(), shows.At));
        }
        break;
    case Presentation::Nothing:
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

void Guide4MainMgr::ShowBubble(int bubble, Vec2 position) {
    const Ref<Rect>& shown = TipsBubble.at(bubble);
    shown->GetNode()->SetActive(true);
    shown->SetLocalPosition(position);
    const Ref<LanguageLabel> words = shown->GetNode()->Find<LanguageLabel>("Text");
    words->UpdateValue(LabelKey());
    KeepOnScreen(*words->GetNode()->Parent()->Get<Rect>(), BalloonXs.at(bubble));
}

/// Slides a balloon along its tail, so that it stays clear of the screen's edges.
void Guide4MainMgr::KeepOnScreen(Rect& balloon, float restX) {
    constexpr float Margin = 16;
    balloon.SetAnchoredX(restX);
    const Bounds screen = Get<Rect>()->LocalBounds();
    const Bounds box = balloon.BoundsIn(*Get<Rect>());
    const float shift = std::max(0.0f, screen.Min.x + Margin - box.Min.x) - std::max(0.0f, box.Max.x - screen.Max.x + Margin);
    balloon.SetAnchoredX(restX + shift);
}

void Guide4MainMgr::HideBubble() {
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
    const int step = GetStep();
    if (ClosesAfterReport(step) || (Step >= std::ssize(Records) - 1 && !TextFollowsReport(step))) {
        End();
    } else if (TextFollowsReport(step)) {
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
    if (MainSceneMgr::Ins->GetNode()->ActiveInScene() && MenuMgr::Ins->DialogPanel->ChildCount() == 0) {
        MainSceneMgr::Ins->CheckGuide();
    }
}
