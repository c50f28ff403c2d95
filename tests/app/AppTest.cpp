/*
 * Runs the app inside a rig and checks signed scripts, a signed patch, notices to an absent
 * player, the feedback address and nodes bound to scenes. The fixture makes a new key for a test,
 * gives the public half to GameConfig and signs with the private half what Install writes into the
 * update folder. A test then sets a script off by loading its resource, raising a scene event or
 * calling App, and recognises its effect by the nodes it creates or the asset it hands back.
 */
#include "app/App.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/files/Files.h"
#include "engine/os/Desktop.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/draw/Sprite.h"
#include "net/Hotfix.h"
#include "net/MainClient.h"
#include "net/update/LocalFolders.h"
#include "platform/plugin/MorvanePlugin.h"
#include "protocol/ScriptSignature.h"
#include "tests/rig/Rig.h"
#include "tests/support/ExpectedError.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class AppTest : public testing::Test {
protected:
    // The rig and the key are members, so both exist before this body runs. The public key must
    // belong to this test's private key, or the files that Install signs would be refused.
    AppTest() {
        GameConfig::ScriptPublicKey = ScriptSignature::PublicKeyOf(key);
        CfgMgr::Open(Device::DataFolder(), GameConfig::AppVersion);
        Templates::Load("Platform/Services")->Instantiate();
        rig.Step();
    }

    ~AppTest() override { CfgMgr::Close(); }

    // The signature goes beside the entry, as in lua/menu.lua and lua/menu.lua.sig. Passing it in
    // lets a test store one that does not match.
    static void Install(const std::string& entry, const std::string& text, const std::string& signature) {
        Files::Write(LocalFolders::UpdatePath() / entry, text);
        Files::Write(LocalFolders::UpdatePath() / (entry + ".sig"), signature);
    }

    // The entry's name is signed along with its text, so a signature cannot be moved to another
    // file.
    void Install(const std::string& entry, const std::string& text) const {
        Install(entry, text, ScriptSignature::Sign(key, entry, text));
    }

    Rig rig;
    const std::string key = ScriptSignature::NewPrivateKey();
};

// The result stays empty until the request is answered, and it has to outlive the task that writes
// to it.
Task<> IRename(std::optional<int>* result) {
    *result = co_await MainClient::Ins->Rename("Anne", "CN");
}

TEST_F(AppTest, ASignedScriptReplacesADialogAndHearsItsTaps) {
    Install("lua/ui.parts.lua", R"(return '<Canvas><Box name="Pad" size="400"><LuaMonoUI/></Box></Canvas>')");
    // The assert loads the very resource that this script replaces and expects the built-in one,
    // so a load from inside the script must not run the script again.
    Install("lua/Scenes/SharePanel.lua", R"(
        assert(Resources.Load("Scenes/SharePanel").Name == "SharePanel")
        local dialog = Scene.Template("Patched", require("ui.parts"))
        local pad = dialog:Find("Pad"):Get("LuaMonoUI")
        pad.ClickEvent = function(pointer) Scene.Create("Tapped at " .. math.floor(pointer.X)) end
        pad.DestroyEvent = function() Scene.Create("Gone") end
        Resources.Obj = dialog)");

    const Ref<Node> dialog = Resources::Load("Scenes/SharePanel")->Instantiate();
    // The path starts with the name the script gave its dialog, which shows that the replacement
    // was instantiated.
    rig.Tap("Patched/Pad");
    EXPECT_TRUE(Scenes::Find("Tapped at 640"));
    dialog->Destroy();
    rig.Step();
    EXPECT_EQ(rig.FindAll("Gone").size(), 1u);

    Install("lua/icons/gold.lua", R"(Resources.Obj = Resources.LoadSprite("icons/gem"))");
    EXPECT_EQ(Resources::LoadSprite("icons/gold")->Name(), "icons/gem");
}

TEST_F(AppTest, OnlyAScriptSignedUnderItsOwnNameRuns) {
    const std::string text = R"(Scene.Create("Ran"))";
    // The four forgeries are no signature, one by a different key, one made for another name and
    // one made for a text with an extra space.
    const std::string forgeries[] = {"", ScriptSignature::Sign(ScriptSignature::NewPrivateKey(), "lua/menu.lua", text),
                                     ScriptSignature::Sign(key, "lua/other.lua", text),
                                     ScriptSignature::Sign(key, "lua/menu.lua", text + " ")};
    for (const std::string& forgery : forgeries) {
        Install("lua/menu.lua", text, forgery);
        Scenes::Loaded.Raise("menu");
    }
    // This signature is valid for its entry, so the refusal has to come from the path that climbs
    // out of the lua folder.
    Install("lua/../outside.lua", text);
    App::Ins->CheckLua("../outside");
    EXPECT_FALSE(Scenes::Find("Ran"));

    Install("lua/menu.lua", text);
    // The script runs again whenever the scene is loaded, so two loads leave two nodes.
    Scenes::Loaded.Raise("menu");
    Scenes::Loaded.Raise("menu");
    EXPECT_EQ(rig.FindAll("Ran").size(), 2u);
}

TEST_F(AppTest, AFailingScriptLeavesTheBuiltInResource) {
    // The replacement is set before the error is raised, and it has to be dropped along with the
    // failed script.
    Install("lua/Audio/Wave.lua", R"(Resources.Obj = Resources.Load("Audio/Wind"); error("half done"))");
    const ExpectedError expected("half done");
    EXPECT_EQ(Resources::Load("Audio/Wave")->Name(), "Wave");
}

TEST_F(AppTest, ASignedPatchReplacesARequest) {
    Node::Create("Network")->Add<MainClient>();
    // The replacement yields once before it returns the length of the name, so the request has to
    // wait for it. "Anne" gives 4.
    const std::string patch = R"(return {
        ["MainClient::Rename"] = function(name) coroutine.yield(); return #name end,
    })";
    Install("patch.lua", patch, "");
    App::Ins->LoadPatch();
    EXPECT_FALSE(Hotfix::Replaces("MainClient::Rename"));

    Install("patch.lua", patch);
    App::Ins->LoadPatch();
    std::optional<int> result;
    App::Ins->Start(IRename(&result));
    rig.Step();
    EXPECT_EQ(result, 4);
}

TEST_F(AppTest, RemindsAnAbsentPlayerOnceThePromptHasBeenShown) {
    std::vector<std::string> shown;
    Desktop::Notified.Join(App::Ins, [&](const std::string&, const std::string& message) { shown.push_back(message); });
    GameData::MyPlayerInfo = MakeShared<MyPlayer>();
    // The chest and the shop both come due after 3 hours while the player stays away for 4, so two
    // notices are possible in one absence.
    const auto stayAwayWhileAChestUnlocks = [this] {
        const Shared<MyChest> chest = GameData::BattleChests[1] = MakeShared<MyChest>();
        chest->State = MyChest::Unlocking;
        chest->OpenTime = DateTime::Now() + Duration::FromHours(3);
        GameData::ShopRefreshTime = chest->OpenTime;
        Window::SetFocus(false);
        rig.MoveDate(4 * 3600);
        rig.Step();
        Window::SetFocus(true);
    };
    // The same absence brings no notice before PromptNotify and two after it.
    stayAwayWhileAChestUnlocks();
    App::PromptNotify();
    EXPECT_TRUE(shown.empty());
    stayAwayWhileAChestUnlocks();
    EXPECT_THAT(
        shown, ElementsAre(LanguagesTool::ConvertKey("notify_content3"), LanguagesTool::ConvertKey("notify_content6")));
}

TEST_F(AppTest, EscapesEveryValueOfTheFeedbackAddress) {
    std::string opened;
    Desktop::PageOpened.Join(App::Ins, [&](const std::string& address) { opened = address; });
    GameConfig::FeedBackURL = "https://example.org/feedback";
    MorvanePlugin::Instance()->SetLoginType(Account::Messenger);
    MorvanePlugin::Instance()->morvane_info = {.open_id = "a&b", .name = "An ne", .avatar = "http://h:81/p?x=1"};
    App::GoToFeedBack();
    // The ampersand becomes %26 and the space a plus sign. The avatar's http is turned into https
    // before its colons, slashes and question mark are escaped.
    EXPECT_THAT(opened, testing::EndsWith("&openid=a%26b&nickname=An+ne&avatar=https%3A%2F%2Fh%3A81%2Fp%3Fx%3D1"));
}

TEST_F(AppTest, AControlledNodeStaysOnlyInItsScenes) {
    const auto make = [](const char* scenes) {
        return Templates::Parse(fmt::format(R"(<ActiveController activeScenes="{}"/>)", scenes), "PVPBase.xml")
            ->Instantiate();
    };
    // The two lists differ only in the trailing comma and space, which is enough to keep the first
    // node in a scene where the second has to go.
    const Ref<Node> everywhere = make("battle, ");
    const Ref<Node> inBattle = make("battle");
    rig.Step();
    EXPECT_TRUE(everywhere);
    EXPECT_FALSE(inBattle);
}

} // namespace
