// Every dialog template that has a close button leaves it room inside its frame's top right corner: the close button,
// with its margin, lies on the frame's own art, and on none of the panels, cards, pictures, texts and buttons laid
// inside it, at every shape of screen. Each is shown as its template lays it out, with what its opener gives it where
// it would close at once without that; the rig's check at every picture holds what the openers' data add where a
// journey reaches the dialog. A template that closes at once, or shows no close button, fails.
#include "data/GameData.h"
#include "engine/core/files/Content.h"
#include "engine/scene/Templates.h"
#include "tests/rig/game/CloseCorner.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "tests/support/ExpectedError.h"
#include "ui/menu/root/DialogClose.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

/// Whether a close button stands on the frame itself, shown or not.
bool HasOwnClose(const Ref<Node>& frame) {
    for (const Ref<Node>& child : frame->Children()) {
        if (DialogClose::IsNamed(child->Name())) {
            return true;
        }
    }
    return false;
}

/// What an opener gives a dialog before it opens it, where the dialog would otherwise close at once.
void AsItsOpenerFillsIt(const std::string& path) {
    // The exclusive packs close once their sale has ended.
    if (path == "Scenes/AndroidSpDialog" || path == "Scenes/IosSpDialog") {
        GameData::SpEndTime = DateTime::Now() + Duration::FromMinutes(60);
    }
}

/// The templates whose frame, `Bg`, holds a close button, by their paths below content/templates.
std::vector<std::string> DialogsWithClose() {
    std::vector<std::string> paths;
    for (const std::string& path : Content::List("templates", ".xml")) {
        const Ref<Node> original = Templates::Load(path);
        const Ref<Node> frame = original ? original->FindDeep("Bg") : nullptr;
        if (frame && HasOwnClose(frame)) {
            paths.push_back(path);
        }
    }
    return paths;
}

class DialogTops : public testing::TestWithParam<ScreenShape> {};

TEST_P(DialogTops, LeaveTheCloseButtonItsCornerOfTheFrame) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    const std::vector<std::string> paths = DialogsWithClose();
    EXPECT_GT(paths.size(), 50U);
    for (const std::string& path : paths) {
        // The kill ranking reads the battle that it is opened in, and the menu has none.
        std::optional<ExpectedError> noBattle;
        if (path == "Scenes/KillModeRankDialog") {
            noBattle.emplace("Ref<BattleInfo> is null");
        }
        AsItsOpenerFillsIt(path);
        const Ref<Node> dialog = Templates::Load(path)->Instantiate(MenuMgr::Ins->DialogPanel);
        rig.RunFor(0.4F);
        if (!dialog) {
            ADD_FAILURE() << path << " closed at once, so its close button was never looked at";
            continue;
        }
        const Ref<Node> frame = dialog->Find("Bg");
        EXPECT_TRUE(frame && CloseCorner::CloseOf(frame)) << path << " shows no close button on its frame";
        EXPECT_TRUE(CloseCorner::OnTheFramesArtOnly(dialog)) << path;
        dialog->Destroy();
        rig.RunFor(0.1F);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogTops, ScreenShapes::Every, ScreenShapes::NameOf);

/// A dialog of the kit whose content starts that far below its frame's top edge, in units.
struct CornerCase {
    const char* What;
    int Top;
    const char* Content;
    bool IsClear;
};

TEST(CloseCorner, HoldsTheCloseButtonWithItsMarginToTheFramesOwnArt) {
    GameRig rig;
    rig.EnterMenu();
    // The close button's lower edge stands 120 units below the frame's top, and its margin reaches 128.
    const std::vector<CornerCase> cases{
        {"an inset under it", 88, R"(<Box style="inset" size="fill 200"/>)", false},
        {"an inset in its margin", 124, R"(<Box style="inset" size="fill 200"/>)", false},
        {"an inset below its margin", 136, R"(<Box style="inset" size="fill 200"/>)", true},
        {"a button that draws nothing", 88, R"(<Box size="fill 200"><With.Button click="Close"/></Box>)", false},
        {"a picture behind it", 136, R"(<Image sprite="kit/rays" size="160" anchor="top-right"/>)", false},
        {"a text", 88, R"(<Text style="body" width="fill" align="right" text="[[ok]]"/>)", false},
        {"the frame's own background", 88,
         R"(<Image style="cover" sprite="kit/parchment" margin="12"/><Box size="fill 200"/>)", true},
    };
    for (const CornerCase& corner : cases) {
        const std::string xml = fmt::format(R"(<Dialog title="[[ok]]" size="800 auto" padding="56 {} 56 48">
                                                 <BaseDialog/>{}</Dialog>)",
                                            corner.Top, corner.Content);
        const Ref<Node> dialog =
            Templates::Parse(xml, "templates/CornerCase.xml")->Instantiate(MenuMgr::Ins->DialogPanel);
        rig.RunFor(0.4F);
        const testing::AssertionResult clear = CloseCorner::OnTheFramesArtOnly(dialog);
        EXPECT_EQ(static_cast<bool>(clear), corner.IsClear) << corner.What << ": " << clear.message();
        dialog->Destroy();
        Templates::Unload("templates/CornerCase.xml");
        rig.RunFor(0.1F);
    }
}

} // namespace
