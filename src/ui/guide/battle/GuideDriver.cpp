/*
 * Walks a tutorial through its rows of the guide table and lends it the masking of controls, the
 * hints and the exit. NextStep starts a task in which the derived DoNextStep enters a row, and the
 * step reached is then reported to the server. A hint that waits for a tap calls back once it is
 * ready, and only then does a click lead to NextStep. Finish takes effect once and ends in another
 * scene.
 */
#include "ui/guide/battle/GuideDriver.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/AlphaGroup.h"
#include "net/MainClient.h"
#include "ui/battle/BattleUI.h"
#include "ui/common/LoadingUI.h"
#include "ui/guide/hints/GuideBubble.h"
#include "ui/guide/hints/GuideCaption.h"
#include "ui/guide/hints/GuideTips.h"

REGISTER(GuideDriver);

namespace {

constexpr float DimmedAlpha = 0.3f;

void SetUsable(const Node& control, bool usable) {
    AlphaGroup& group = *control.Get<AlphaGroup>();
    group.Alpha = usable ? 1 : DimmedAlpha;
    group.Touchable = usable;
}

} // namespace

void GuideDriver::OnCreate() {
    // The same object is published under each of its interfaces, so battle and screen code reach
    // whichever tutorial runs.
    Running = this;
    BattleGuide::Current = Running;
    ScreenGuide::Ins = Running;
    Presence::BattleGuide.Enter(this);
}

void GuideDriver::InitControlUI(const Ref<Node>& controlUI) {
    Helm = controlUI->Find("LeftBottom/helm");
    Anchor = controlUI->Find("LeftBottom/anchor");
    SpeedUpBtn = controlUI->Find("RightBottom/speedUp");
    SkillBtn = controlUI->Find("RightBottom/skill");
    CannonBtn = controlUI->Find("RightBottom/cannon");
    SubGunBtn = controlUI->Find("RightBottom/torpedo");
    // These start hidden, while the helm, the anchor and the speed-up button stay in view.
    for (const Ref<Node>& later : {controlUI->Find("BottomCenter/ShipSkillBg"), SkillBtn, CannonBtn, SubGunBtn}) {
        later->SetActive(false);
    }

    // Over the controls, but under the skip button and whatever dialog opens.
    GetNode()->SetParent(BattleUI::Ins->GetNode());
    GetNode()->SetSiblingIndex(BattleUI::Ins->BaseUI->SiblingIndex() + 1);
}

void GuideDriver::LoadRecords(int type) {
    for (const Config::guide::Record& row : CfgMgr::GetTable<Config::guide>()->records()) {
        // Rows keep the table's order. They are appended, so a second call would add to the first.
        if (row.type() == type && row.active() == 1) {
            Records.push_back(row);
        }
    }
}

int GuideDriver::StepAt(int index) const {
    // With five rows, 0 to 4 give their own steps, while -1 and 5 both give the end step.
    return index >= 0 && index < std::ssize(Records) ? StepOf(Records[index]) : EndStep();
}

bool GuideDriver::HasStep(int step) const {
    return std::ranges::any_of(Records, [&](const auto& row) { return StepOf(row) == step; });
}

bool GuideDriver::IsAtAny(std::initializer_list<int> steps) const {
    return std::ranges::count(steps, CurrentStep()) > 0;
}

std::string GuideDriver::RowText() const {
    // Type 2 and step 5 give [[guide2_5]]. Step must be on a row, or the lookup throws.
    return fmt::format("[[guide{}_{}]]", Records.at(Step).type(), Records.at(Step).step());
}

void GuideDriver::NextStep() {
    // Finish shows the loading cover, so from then on no further step can start.
    if (!IsLoading()) {
        Start(ISendStepToS());
    }
}

Task<> GuideDriver::ISendStepToS() {
    // Cleared before the step is entered, so a second tap on the old hint can't skip a row, and a
    // new hint can still set it again.
    TouchToNext = false;
    DoNextStep();
    // Read after DoNextStep, so the step just entered is the one reported. Step 4 with an offset
    // of 100 goes out as 104.
    co_await MainClient::Ins->CompleteGuideStep(CurrentStep() + ReportOffset());
}

bool GuideDriver::LeaveRow() {
    if (IsPastLastRow()) {
        return false;
    }
    // Before the first row the current step also equals the end step, so without the check on Step
    // the tutorial would finish as it begins.
    if (Step >= 0 && CurrentStep() == EndStep()) {
        Finish();
    }
    ++Step;
    return !IsPastLastRow();
}

void GuideDriver::EnterWithoutOpening() {
    // The advance moves on by one row, so stepping back first makes it land on the current one: 0
    // goes to -1 and returns to 0.
    --Step;
    NextStep();
}

void GuideDriver::OnlyUse(Controls controls) {
    for (const Ref<Node>& control : AllControls()) {
        SetUsable(*control, std::ranges::count(controls, control) > 0);
    }
}

void GuideDriver::UseAll() {
    for (const Ref<Node>& control : AllControls()) {
        SetUsable(*control, true);
    }
}

void GuideDriver::CatchTouches(bool catches) {
    E4R->SetActive(catches);
}

void GuideDriver::OnPointerClick() {
    if (TouchToNext) {
        NextStep();
    }
}

Callback<> GuideDriver::AwaitTap() {
    // Until the hint runs the returned call, taps are caught but do nothing.
    TouchToNext = false;
    CatchTouches(true);
    return {this, [this] { TouchToNext = true; }};
}

void GuideDriver::ShowHeadline(float pause) {
    TextBg->ShowHeadline(RowText(), pause, AwaitTap());
}

void GuideDriver::ShowSpeech() {
    TextBg->ShowSpeech(RowText(), AwaitTap());
}

void GuideDriver::ShowBubble(Bubble bubble, const Ref<Node>& control, const std::string& text) {
    TipsBubble.at(bubble)->Show(control, text);
}

void GuideDriver::ReShowBubble(int index) {
    TipsBubble.at(index)->GetNode()->SetActive(true);
}

void GuideDriver::HideBubble(int index) {
    TipsBubble.at(index)->GetNode()->SetActive(false);
}

void GuideDriver::HideBubbles() {
    for (const Ref<GuideBubble>& bubble : TipsBubble) {
        bubble->GetNode()->SetActive(false);
    }
}

void GuideDriver::HideHints() {
    TextBg->Hide();
    Tips->Hide();
    HideBubbles();
}

bool GuideDriver::IsLoading() const {
    return Loading->IsShown();
}

void GuideDriver::Finish() {
    // The exchange sets the flag and reads its old value, so repeated calls start only one exit.
    if (!std::exchange(isFinishing, true)) {
        Start(GuideOVer());
    }
}

Task<> GuideDriver::GuideOVer() {
    Loading->Show(true);
    // The mode is saved here because it is cleared below.
    GameData::SaveGuideBattle(GameData::GuideBattleMode);
    if (MainClient::Ins->Connected()) {
        GameData::GuideBattleMode = 0;
        // A lost link ends the task that waits for the answer, so that has to be another than this one.
        co_await Start(IComplete());
    }
    // The flag is set only after the server's answer, so a missing link or a lost one leads to the
    // login.
    Scenes::Load(isCompletionAnswered ? "menu1" : "login");
}

Task<> GuideDriver::IComplete() {
    co_await MainClient::Ins->CompleteGuide(GuideId());
    isCompletionAnswered = true;
}
