/*
 * Checks which scripts of a data pack the client runs. The test publishes two packs on the test
 * server's shelf, passes the login queue, where a script replaces the dialog, and asks for a
 * rename, which a script answers itself. It then restarts the client on the same data folder,
 * first with the script files tampered with, then under a newer app version, and both times the
 * usual dialog must be back.
 */
#include "data/GameData.h"
#include "engine/core/files/Files.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "net/update/LocalFolders.h"
#include "server/update/PackShelf.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* DialogScript = R"(
    Resources.Obj = Scene.Template("Patched", [=[
        <Dialog name="ScriptedQueue" close="false">
          <LoginWaitPromptMgr/>
          <Text bind="WaitTime"/>
          <Button bind="Btn" text="[[ok]]" interactable="false" click="BtnOnclick"/>
        </Dialog>]=])
)";

constexpr const char* Patch = R"(return { ["MainClient::Rename"] = function(name, region) return 3 end })";

void Publish(GameRig& rig, const std::map<std::string, std::string>& files) {
    const TemporaryFolder source;
    for (const auto& [name, content] : files) {
        ASSERT_TRUE(Files::Write(source.Path() / name, content));
    }
    Server::PackShelf(rig.TheServer().Options().DataFolder).AddDataPack(source.Path(), GameConfig::AppVersion);
}

void PassQueue(GameRig& rig, const std::string& dialog) {
    rig.Launch(GameRig::UsualAccount);
    rig.WaitFor(dialog);
    // The wait outlasts the queue of 1 second that the test sets; the scripted button starts with
    // interactable="false".
    rig.RunFor(1.5f);
    rig.Tap(dialog + "/Btn");
    rig.WaitForScene("menu1");
}

Msg::RenameA::Rlt Rename(GameRig& rig, const std::string& name) {
    return rig.Await(MainClient::Ins->Rename(name, GameData::MyPlayerInfo->region));
}

} // namespace

CHILD_ROLE(WithForgedScripts) {
    GameRig rig({.DataFolder = argument});
    std::filesystem::remove(LocalFolders::UpdatePath() / "lua/Scenes/LoginWaitPrompt.lua.sig");
    // The added Lua comment leaves the patch's behaviour as it was, so only a signature that no
    // longer fits the content can keep it from running.
    ASSERT_TRUE(Files::Write(LocalFolders::UpdatePath() / "patch.lua", std::string(Patch) + " -- changed"));
    PassQueue(rig, "LoginWaitPrompt");
    EXPECT_EQ(Rename(rig, "Queequeg"), Msg::RenameA::Success);
}

CHILD_ROLE(InANewVersion) {
    GameRig rig({.DataFolder = argument});
    GameConfig::AppVersion = "9.0.0";
    PassQueue(rig, "LoginWaitPrompt");
    EXPECT_EQ(LocalFolders::DataVersion(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(LocalFolders::UpdatePath()));
}

TEST(Packs, SignedScriptsRunUntilTheAppIsUpdatedAndOthersDoNot) {
    GameRig rig({}, {.QueueSeconds = 1});
    Publish(rig, {{"lua/Scenes/LoginWaitPrompt.lua", DialogScript}, {"patch.lua", "return {}"}});
    // This pack holds the patch alone, so version 2 must still show the dialog that came with
    // version 1.
    Publish(rig, {{"patch.lua", Patch}});

    PassQueue(rig, "ScriptedQueue");
    EXPECT_EQ(LocalFolders::DataVersion(), 2);
    EXPECT_EQ(Rename(rig, "Queequeg"), Msg::RenameA::Err_Sensitive);
    EXPECT_NE(rig.StoredAccount().player().name(), "Queequeg");

    rig.Restart(WithForgedScripts);
    rig.Restart(InANewVersion);
}
