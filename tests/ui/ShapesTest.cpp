// The screens whose layout depends on the window's shape, at 4:3, 16:9 and 21:9: what is on them stays on the screen
// and clear of its neighbours, and each leaves a picture in build/shots/shapes/.
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/MainActivity.h"
#include "server/battle/BattleServer.h"
#include "server/battle/Room.h"
#include "tests/journeys/preparation/PreparationRig.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/battle/BattleUI.h"

#include <gtest/gtest.h>

namespace {

/// Everything that draws below the node; a box that only arranges its children draws nothing.
Bounds DrawnOnScreen(const Ref<Node>& node) {
    Bounds drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto widen = [&](const auto& self, const Ref<Node>& below) -> void {
        if (!below->ActiveInScene()) {
            return;
        }
        const Ref<Image> image = below->Get<Image>();
        if ((image && image->GetSprite()) || below->Get<Text>()) {
            const Bounds own = OnScreen(below);
            drawn = {glm::min(drawn.Min, own.Min), glm::max(drawn.Max, own.Max)};
        }
        for (const Ref<Node>& child : below->Children()) {
            self(self, child);
        }
    };
    widen(widen, node);
    return drawn;
}

Bounds TheScreen() {
    return {Vec2(0), Vec2(Window::Size())};
}

/// Half a pixel either way is rounding.
bool Holds(const Bounds& outer, const Bounds& inner) {
    const Bounds loose = outer.Outset({Vec2(0.5F), Vec2(0.5F)});
    return loose.Contains(inner.Min) && loose.Contains(inner.Max);
}

bool Overlap(const Bounds& one, const Bounds& other) {
    return !one.Inset({Vec2(0.5F), Vec2(0.5F)}).Intersection(other).IsEmpty();
}

std::string Describe(const Bounds& bounds) {
    return fmt::format("({}, {}) to ({}, {})", bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
}

struct ModeOnShape {
    int Mode;
    ScreenShape Window;
};

class ModeDisplay : public testing::TestWithParam<ModeOnShape> {};

TEST_P(ModeDisplay, KeepsTheWidgetOnTheScreenAndClearOfTheCorners) {
    const auto [mode, shape] = GetParam();
    GameRig rig({.Size = shape.Size});
    rig.EnterBattle(mode);
    rig.RunFor(mode == ModeNumber::DeathMatch ? 45 : 20);

    const Bounds widget = DrawnOnScreen(BattleUI::Ins->ModeUI);
    EXPECT_TRUE(Holds(TheScreen(), widget)) << Describe(widget);
    EXPECT_TRUE(rig.IsShown("SettingBtn") && rig.IsShown("ChatBar"));
    for (const char* corner : {"SettingBtn", "ChatBar", "VsPanel", "Wifi"}) {
        for (const Ref<Node>& node : rig.FindAll(corner)) {
            EXPECT_FALSE(Overlap(widget, DrawnOnScreen(node))) << corner << " under " << Describe(widget);
        }
    }
    rig.Shoot(fmt::format("shapes/mode{}_{}", mode, shape.Name));
}

std::vector<ModeOnShape> EveryModeOnTheOddShapes() {
    std::vector<ModeOnShape> cases;
    for (const int mode : {ModeNumber::Stronghold, ModeNumber::Escort, ModeNumber::DeathMatch, ModeNumber::Star,
                           ModeNumber::KillRace, ModeNumber::FreeForAll}) {
        cases.push_back({mode, ScreenShapes::FourByThree});
        cases.push_back({mode, ScreenShapes::TwentyOneByNine});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ModeDisplay, testing::ValuesIn(EveryModeOnTheOddShapes()), [](const auto& info) {
    return fmt::format("Mode{}On{}", info.param.Mode, info.param.Window.Name);
});

class PlatformPanels : public testing::TestWithParam<ScreenShape> {
protected:
    /// The frontmost panel lies on the screen, and each of its buttons can be pressed.
    void Look(const std::string& name) {
        rig.WaitFor("SystemPanel/Panel");
        rig.RunFor(0.5F);
        const Bounds panel = OnScreen(rig.FindAll("SystemPanel/Panel").back());
        EXPECT_TRUE(Holds(TheScreen(), panel)) << name << ": " << Describe(panel);
        for (const char* button : {"SystemPanel/Confirm", "SystemPanel/Cancel"}) {
            for (const Ref<Node>& shown : rig.FindAll(button)) {
                EXPECT_TRUE(Holds(panel, OnScreen(shown))) << name << ": " << button;
            }
        }
        rig.Shoot(fmt::format("shapes/panel_{}_{}", name, GetParam().Name));
    }

    GameRig rig{{.Size = GetParam().Size}};
};

TEST_P(PlatformPanels, FitTheWindowFromTheLoginToTheShop) {
    rig.Launch();
    rig.WaitForScene("login2");
    rig.WaitFor("Shell");
    rig.Tap("CheckBox");
    rig.Tap("Vexu");
    Look("account");
    // Nothing stands behind it at the login: it stands in the middle of the window, as the login's own dialogs do.
    const Bounds panel = OnScreen(rig.WaitFor("SystemPanel/Panel"));
    EXPECT_NEAR(panel.Center().y, TheScreen().Center().y, 1) << Describe(panel);
    rig.TypeInto("SystemPanel/Field", "Ishmael");
    rig.Tap("SystemPanel/Confirm");
    rig.WaitForScene("menu1");
    // A new player's sign-ins wait among the pop-ups; he leaves them for later.
    for (int popUp = 0; popUp < 10 && !MenuMgr::Ins->IsChainOver(); ++popUp) {
        rig.RunFor(1);
        MenuMgr::Ins->ClearDialog();
    }
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver(); });

    MainActivity::buyGame("60", false);
    Look("payment");
    rig.Tap("SystemPanel/Cancel");

    MainActivity::LoadAD("app", "chest");
    rig.RunUntil(&MainActivity::IsLoadAdOk);
    MainActivity::ShowAd();
    Look("advert");
    rig.Tap("SystemPanel/Cancel");

    ShareMediator::OpenPermissionSystemDialog(ShareMediator::KPermissionType_存储);
    Look("permissions");
    rig.Tap("SystemPanel/Confirm");
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PlatformPanels, ScreenShapes::Every, ScreenShapes::NameOf);

class ModeChoice : public testing::TestWithParam<ScreenShape> {};

TEST_P(ModeChoice, ShowsEveryCardWholeAndClearOfTheCloseButton) {
    PreparationRig rig({.Size = GetParam().Size});
    rig.StandInMenu();
    rig.OpenModeChoice();
    rig.RunFor(0.9F);

    const Bounds close = OnScreen(rig.FindAll("ChooseBattleMode/Close").front());
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ChooseBattleMode/Close"));
    for (const char* card : {"Btn1", "Btn2", "Btn3", "Btn4", "Training"}) {
        const Bounds drawn = OnScreen(rig.FindAll(fmt::format("ChooseBattleMode/{}", card)).front());
        EXPECT_TRUE(Holds(TheScreen(), drawn)) << card;
        EXPECT_FALSE(Overlap(drawn, close)) << card;
    }
    rig.Shoot(fmt::format("shapes/mode_choice_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ModeChoice, ScreenShapes::Every, ScreenShapes::NameOf);

class GameOverSteps : public testing::TestWithParam<ScreenShape> {
protected:
    /// Every shown button of the step lies on the screen, and the step leaves its picture.
    void Look(const std::string& step) {
        for (const char* button : {"Foot/Ok", "ProsecutionBtn", "AdBtn", "GameOverStep3/Ok"}) {
            for (const Ref<Node>& shown : rig.FindAll(button)) {
                EXPECT_TRUE(ScreenShapes::InTheWindow(shown)) << step;
            }
        }
        rig.Shoot(fmt::format("shapes/{}_{}", step, GetParam().Name));
    }

    GameRig rig{{.Size = GetParam().Size}};
};

TEST_P(GameOverSteps, FitTheWindowFromTheScoreboardToTheRewards) {
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunFor(4);
    rig.TheServer().Battles().RoomOf(Battle::MyId())->Finish(Battle::MyTeam());

    rig.WaitFor("CupPanel");
    rig.RunFor(1);
    const Bounds board = DrawnOnScreen(rig.FindAll("Record").front()->Parent());
    EXPECT_TRUE(Holds(TheScreen(), board)) << Describe(board);
    Look("scoreboard");

    rig.Tap("Foot/Ok");
    rig.RunFor(2.5F);
    Look("best_player");

    rig.Tap("Foot/Ok");
    rig.WaitFor("GameOverStep3/Ok");
    rig.RunFor(1.3F);
    Look("rewards");
}

INSTANTIATE_TEST_SUITE_P(EveryShape, GameOverSteps, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace
