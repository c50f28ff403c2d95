#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "tests/engine/ui/Stage.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PageView.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/BubbleUI.h"
#include "ui/widgets/ButtonTouch.h"
#include "ui/widgets/SwitchButtonUI.h"

#include "engine/scene/Register.h"

#include <gtest/gtest.h>

class PressCounter : public Component {
public:
    void Click() { ++Clicks; }
    void Repeat() { ++Repeats; }

    Task<> IWaitUnderOverlay() {
        const LoadingGuard loading;
        co_await Seconds(100);
    }

    int Clicks = 0;
    int Repeats = 0;

private:
    REFLECT(PressCounter, Component, Actions(Click, Repeat));
};

REGISTER(PressCounter);

namespace {

const std::string Backdrop = R"(<Box style="backdrop"/>)";

} // namespace

TEST(Prompt, EachButtonActsOnceAndNotWhileItAnimates) {
    Stage stage(Backdrop);
    int first = 0;
    int second = 0;
    const auto prompt = PromptDialogMgr::Create(stage.Root, "确定要离开这场战斗吗？离开后将无法获得奖励。", 2);
    prompt->SetBtn1ClickedEvent({prompt, [&] { ++first; }});
    prompt->SetBtn1ClickedEvent({prompt, [&] { ++second; }});
    stage.Step(5);
    EXPECT_FALSE(stage.CanReach("Btn1"));

    const Vec2 button = stage.PointOf("Btn1");
    stage.Shoot("common/prompt");
    stage.TapAt(button);
    stage.TapAt(button);
    stage.RunFor(0.3F);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(prompt);
}

TEST(Prompt, TheBackKeyClosesOnlyTheTopmostThatAllowsIt) {
    Stage stage(R"(<Box name="Dialogs"><DialogLayer/></Box>)");
    const auto lower = PromptDialogMgr::Create(stage.Root->Find("Dialogs"), "a", 1);
    const auto middle = PromptDialogMgr::Create(stage.Root->Find("Dialogs"), "b", 1);
    const auto upper = PromptDialogMgr::Create(stage.Root->Find("Dialogs"), "c", 1);
    lower->DotCanClose();
    const auto pressBack = [&] {
        stage.RunFor(0.4F);
        stage.PressBack();
        stage.RunFor(0.4F);
    };
    GameData::IsGuide = true;
    pressBack();
    EXPECT_TRUE(upper);

    GameData::IsGuide = false;
    pressBack();
    EXPECT_TRUE(!upper && middle);
    pressBack();
    pressBack();
    EXPECT_TRUE(!middle && lower);
    EXPECT_FLOAT_EQ(stage.PointOf("Btn1").x, 960);
}

TEST(Prompt, NeedsNoTimeWhileTheGameIsPaused) {
    Stage stage("");
    Time::SetScale(0);
    const auto prompt = PromptDialogMgr::Create(stage.Root, "a", 2);
    stage.Tap("Btn2");
    Time::SetScale(1);
    EXPECT_FALSE(prompt);
}

TEST(Toast, IsReusedRestartedAndOutlivesAHiddenParent) {
    Stage stage(Backdrop + R"(<Box name="Page"/>)");
    TextTipsMgr::Create(stage.Root, "one");
    stage.RunFor(1.7F);
    EXPECT_GT(stage.The<Rect>("TextTips")->LocalPosition().y, 50);
    TextTipsMgr::Create(stage.Root, "金币不足，去商店看看吧");
    EXPECT_EQ(stage.FindAll("TextTips").size(), 1U);
    EXPECT_EQ(stage.The<Rect>("TextTips")->LocalPosition().y, 0);
    stage.Shoot("common/toast");
    stage.RunFor(2.1F);
    EXPECT_FALSE(TextTipsMgr::Ins);

    TextTipsMgr::Create(stage.Root->Find("Page"), "lost");
    stage.Root->Find("Page")->SetActive(false);
    TextTipsMgr::Create(stage.Root, "seen");
    EXPECT_EQ(stage.TextOf("TextTips"), "seen");
}

TEST(Label, LeavesWhatAPlayerWroteAlone) {
    const Stage stage(R"(<Label name="It" case="upper"/>)");
    stage.The<LanguageLabel>("It")->UpdateValue(Markup::Literal("a[[no]]") + " b[[ok]]");
    EXPECT_EQ(stage.The<Text>("It")->PlainText(), "a[[no]] B确定");
}

TEST(LoadingOverlay, StandsWhileAnyHoldDoes) {
    Stage stage(Backdrop + R"(<PressCounter/><Button name="Go" text="开始" anchor="bottom"/><LoadingOverlay/>)");
    const auto screen = stage.Root->Get<PressCounter>();
    const TaskHandle first = screen->Start(screen->IWaitUnderOverlay());
    const TaskHandle second = screen->Start(screen->IWaitUnderOverlay());
    stage.RunFor(0.9F);
    EXPECT_FALSE(stage.CanReach("Go") || stage.IsShown("Img"));
    stage.RunFor(0.2F);
    EXPECT_TRUE(stage.IsShown("Img"));
    stage.Shoot("common/loading");

    first.Stop();
    LoadingUI::Find()->Show(false);
    EXPECT_FALSE(stage.CanReach("Go"));
    LoadingUI::Find()->Show(true);
    second.Stop();
    EXPECT_FALSE(stage.CanReach("Go"));
    LoadingUI::Find()->Show(false);
    EXPECT_TRUE(stage.CanReach("Go"));
}

TEST(ButtonTouch, ClicksRepeatsOrExplains) {
    Stage stage(
        R"(<PressCounter/><Button name="It"><ButtonTouch clickEvent="Click" downContinueEvent="Repeat"/></Button>)");
    const auto counter = stage.Root->Get<PressCounter>();
    const auto touch = stage.The<ButtonTouch>("It");
    stage.Tap("It");
    Finger held = stage.Press("It");
    stage.RunFor(1);
    touch->SetCanScale(false);
    held.Lift();
    stage.RunFor(1);
    EXPECT_EQ(counter->Clicks, 1);
    EXPECT_EQ(counter->Repeats, 3);
    EXPECT_EQ(touch->GetNode()->LocalScale(), Vec3(1));

    touch->SetInteractable(false, "[[no]]");
    stage.Tap("It");
    EXPECT_FALSE(TextTipsMgr::Ins);
    touch->SetCanScale(true);
    stage.Tap("It");
    EXPECT_EQ(stage.TextOf("TextTips"), "否");
    EXPECT_EQ(counter->Clicks, 1);
}

TEST(Widgets, SwitchAndBubble) {
    Stage stage(Backdrop + R"(<PressCounter/><Row gap="160">
        <Switch name="Sound" click="Click"/><Switch/>
        <Button name="Locked" text="竞技场" interactable="false"><ButtonTouch/><Bubble name="Why" bind="tips"/></Button>
        <Portrait><SelectedIcon/></Portrait></Row>)");
    stage.Tap("Sound");
    stage.The<ButtonTouch>("Locked")->SetInteractable(false, "奖杯达到 400 后解锁");
    stage.Tap("Locked");
    stage.RunFor(2);
    stage.Shoot("common/widgets");
    EXPECT_EQ(stage.Root->Get<PressCounter>()->Clicks, 1);
    EXPECT_EQ(stage.Root->FindDeep("Sound")->Find<Rect>("Icon")->LocalPosition().x, 35);
    EXPECT_EQ(stage.Root->FindDeep("Why")->LocalScale().x, 1);
    stage.RunFor(0.5F);
    EXPECT_EQ(stage.Root->FindDeep("Why")->LocalScale().x, 0);
}

TEST(PageView, TurnsByFlickAndByItself) {
    Stage stage(R"(<ScrollRow name="It" size="608" padding="0" gap="0"><PageView/>
        <Box width="600"/><Box width="600"/><Box width="600"/></ScrollRow>)");
    const auto pages = stage.The<PageView>("It");
    std::vector<int> turns;
    pages->SetItemNum(3, 1800);
    pages->OnPageChanged.Join(pages, [&](int page) { turns.push_back(page); });

    Finger slow = stage.Press("It");
    slow.MoveBy({-200, 0});
    stage.Step(3);
    slow.Lift();
    stage.RunFor(0.3F);
    EXPECT_EQ(stage.The<ScrollView>("It")->Offset().x, 0);

    Finger flick = stage.Press("It");
    flick.MoveBy({-60, 0});
    flick.Lift();
    stage.RunFor(0.3F);
    EXPECT_FLOAT_EQ(stage.The<ScrollView>("It")->Offset().x, 600);
    stage.RunFor(11);
    EXPECT_EQ(turns, (std::vector{1, 2, 0}));
}
