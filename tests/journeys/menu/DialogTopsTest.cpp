// Every dialog template that has a close button leaves it room inside its frame's top right corner: the close button
// lies on the frame, and on none of the dialog's own buttons, texts or title, at every shape of screen. Each is shown
// as its template lays it out, with what its opener gives it where it would close at once without that; the journeys
// hold what the openers' data add. A template that closes at once, or shows no close button, fails.
#include "data/GameData.h"
#include "engine/core/files/Content.h"
#include "engine/scene/Templates.h"
#include "tests/rig/game/DialogPlaces.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "tests/support/ExpectedError.h"
#include "ui/menu/root/DialogDrop.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

/// Whether a close button stands on the frame itself, shown or not.
bool HasOwnClose(const Ref<Node>& frame, bool mustBeShown = false) {
    for (const Ref<Node>& child : frame->Children()) {
        if (DialogDrop::IsCloseName(child->Name()) && (!mustBeShown || GameRig::IsShown(child))) {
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
        EXPECT_TRUE(frame && HasOwnClose(frame, true)) << path << " shows no close button on its frame";
        EXPECT_TRUE(DialogPlaces::CloseOnItsFrame(dialog)) << path;
        dialog->Destroy();
        rig.RunFor(0.1F);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogTops, ScreenShapes::Every, ScreenShapes::NameOf);

} // namespace
