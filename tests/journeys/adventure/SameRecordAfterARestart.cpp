/*
 * The running game turns the server's record into one line of text, quits, and starts a child
 * client on the same data folder. The child logs in, builds the same line from its own data and
 * asks the parent for the expected one, so the two must match word for word.
 */
#include "tests/journeys/adventure/SameRecordAfterARestart.h"

#include "data/GameData.h"
#include "engine/os/Device.h"
#include "engine/ui/Text.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* RecordQuestion = "the player's record";

std::string RecordText(std::int64_t quest, std::int64_t gold, std::int64_t gems) {
    return fmt::format("quest {}, {} gold, {} gems", quest, gold, gems);
}

} // namespace

CHILD_ROLE(BackWithTheSameRecord) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    rig.WaitForScene("menu1");
    rig.RunFor(1);
    const MyPlayer& player = *GameData::MyPlayerInfo;
    EXPECT_EQ(RecordText(GameData::CurAdventure->id(), player.gold, player.gem), ChildRole::Ask(RecordQuestion));
    // The label must show the bare digits: 1200 gold reads "1200", without grouping.
    EXPECT_EQ(MenuMgr::Ins->GoldText->GetText(), std::to_string(player.gold));
}

void RestartAndFindTheSameRecord(GameRig& rig) {
    const Msg::Player& stored = rig.StoredAccount().player();
    const std::string expected = RecordText(stored.curadventure().id(), stored.gold(), stored.gem());
    rig.Quit();
    // The lambda copies the earlier handler before the assignment replaces it, so other questions
    // still get their answers.
    const auto child = rig.StartClient(BackWithTheSameRecord, Device::DataFolder());
    // The rig's own questions are about its server.
    child->Answer = [serve = child->Answer, expected](const std::string& question) {
        return question == RecordQuestion ? expected : serve(question);
    };
    child->Finish();
}
