#include "tests/journeys/guides/MenuGuideRig.h"

#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

/// The hole and the speech take this long to settle.
constexpr float SettleSeconds = 1.2f;

Server::ServerOptions GuidedServer(std::vector<int> guides, const GameRig::AccountChange& prepare) {
    return {.Guides = std::move(guides), .PrepareAccount = prepare};
}

} // namespace

MenuGuideRig::MenuGuideRig(std::vector<int> guides, const AccountChange& prepare, const RigSettings& settings)
    : GameRig(settings, GuidedServer(std::move(guides), prepare)) {}

void MenuGuideRig::LogInToGuide() {
    LogIn();
    const auto greeting = [] {
        for (const std::string dialog : {"SignPanel", "NewSignDialog", "TimeLimitSignDialog", "TopUpDialog",
                                         "NewPlayerScoreDialog", "AnniversaryDialog"}) {
            if (Scenes::Find(dialog)) {
                return dialog;
            }
        }
        return std::string();
    };
    while (!Guide4MainMgr::Ins) {
        RunUntil([&] { return Guide4MainMgr::Ins || !greeting().empty(); }, 60);
        if (const std::string dialog = greeting(); !dialog.empty()) {
            RunFor(1);
            Tap(dialog + "/Close");
            RunUntil([&] { return !Scenes::Find(dialog); });
        }
    }
    RunFor(SettleSeconds);
}

void MenuGuideRig::WaitForStep(int step) {
    try {
        RunUntil([step] { return MenuGuide::IsAt(step); }, 20);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{}: the guide stays at {}, not {}", error.what(), MenuGuide::CurrentStep(), step));
    }
    RunFor(SettleSeconds);
}

void MenuGuideRig::TapOnText() {
    RunFor(SettleSeconds);
    Tap(Ref<Node>(Guide4MainMgr::Ins->GetNode()));
}

void MenuGuideRig::TapTarget() {
    const Ref<Node> target = Guide4MainMgr::Ins->Target();
    ASSERT_TRUE(target) << "the guide points nowhere at step " << MenuGuide::CurrentStep();
    // What catches the touch may be the control round the part that the guide points at.
    if (CanReach(target)) {
        Tap(target);
    } else {
        TapAt(target->Get<Rect>()->ScreenCenter());
    }
}

void MenuGuideRig::WaitForGuideEnd() {
    RunUntil([] { return !Guide4MainMgr::Ins; }, 20);
}

bool MenuGuideRig::HasDone(int guide) {
    const auto& done = StoredAccount().guides_done();
    return std::ranges::count(done, guide) > 0;
}
