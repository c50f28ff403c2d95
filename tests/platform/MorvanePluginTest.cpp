/*
 * Plays the account side of the game through MorvanePlugin: logins, groups, invitations, notices,
 * web pages and the deletion of an account. A test calls the plugin, answers its panel by tapping
 * and steps frames until the reply arrives in LoginResults, a callback or a static of GameData.
 * Accounts, groups and invitations outlast a change of player, so a single rig can act for both
 * sides by logging in under another name. The notices are read from files below the data folder,
 * which the test writes itself.
 */
#include "platform/plugin/MorvanePlugin.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/files/Files.h"
#include "engine/os/Desktop.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "tests/platform/PlatformRig.h"

#include <gmock/gmock.h>

using namespace Nerio;
using testing::ElementsAre;

namespace {

std::filesystem::path SharedFolder() {
    return Device::DataFolder() / "platform";
}

TEST(MorvanePlugin, AGuestNeedsNoPanelAndReturnsWithTheSameToken) {
    const TemporaryFolder device;
    MorvaneInfo first;
    {
        // The inner block ends this rig before the next one opens the same folder, which makes the
        // second rig a restart of the same device.
        PlatformRig rig({.DataFolder = device.Path()});
        EXPECT_FALSE(rig.Plugin->ValidLoginIn());
        rig.Plugin->LoginIn(ePlatform_Guest);
        rig.Step();
        EXPECT_THAT(rig.LoginResults, ElementsAre("0:"));
        first = rig.Plugin->morvane_info;
    }
    using std::filesystem::perms;
    // Compares the permissions as a whole, so a right for the group or for others fails the test
    // just as a missing one for the owner does.
    EXPECT_EQ(status(device / "device/login.json").permissions(), perms::owner_read | perms::owner_write);

    PlatformRig rig({.DataFolder = device.Path()});
    // ePlatform_None names no service and resumes the login that was saved, here the guest's.
    rig.Plugin->LoginIn(ePlatform_None);
    rig.Step();
    // Without this check the comparison below would also pass if both tokens were empty.
    EXPECT_NE(first.access_token, "");
    EXPECT_EQ(rig.Plugin->GetAcceeToken(), first.access_token);
    EXPECT_EQ(rig.Plugin->GetUid(), first.open_id);

    rig.Plugin->LoginOut();
    EXPECT_FALSE(rig.Plugin->ValidLoginIn());
}

TEST(MorvanePlugin, AccountsAreMadeAndPickedOnAPanelAndAreEachOthersFriends) {
    PlatformRig rig;
    rig.LogIn(ePlatform_Parlo, "安妮");
    const std::string anne = rig.Plugin->GetUid();
    rig.LogIn(ePlatform_Tavi, "Elsewhere");
    // The name holds path separators and a text tag and has to come back character for character.
    rig.LogIn(ePlatform_Parlo, "../<size=99>Bo");
    EXPECT_EQ(rig.Plugin->GetName(), "../<size=99>Bo");
    // Friends are the other accounts of the same service, each id followed by a comma. Elsewhere
    // belongs to ePlatform_Tavi and is left out, as is the player's own id.
    EXPECT_EQ(rig.Plugin->GetFriendsIds(), anne + ",");

    rig.Plugin->LoginIn(ePlatform_Parlo);
    // Confirming with an empty field neither logs in nor reports anything: the panel stays open
    // for picking an entry, and this login adds just one "1:" to the results.
    rig.Tap("SystemPanel/Confirm");
    rig.Shoot("platform-login");
    rig.Tap(rig.FindAll("SystemPanel/Entry").at(1));
    rig.Step(5);
    EXPECT_EQ(rig.Plugin->GetUid(), anne);

    rig.Plugin->LoginIn(ePlatform_Apple);
    rig.PressBack();
    rig.Step(2);
    // A success is reported with the number of its platform, so the four logins read 1, 2, 1, 1.
    // Backing out of the panel counts as a failure and gives -1 with a text.
    EXPECT_THAT(rig.LoginResults, ElementsAre("1:", "2:", "1:", "1:", "-1:[[yiri_login_failed]]"));
}

TEST(MorvanePlugin, AStartAccountIsAReturningPlayerUntilTheLogout) {
    // Has to be set before the rig is built, which is when it takes effect. It is cleared straight
    // afterwards so that later rigs start without an account, and Mary is logged in all the same.
    GameConfig::StartAccount = "Mary";
    PlatformRig rig;
    GameConfig::StartAccount.clear();
    EXPECT_TRUE(GameData::LoadUserAgree());
    rig.Plugin->LoginIn(ePlatform_None);
    rig.Step(3);
    EXPECT_EQ(rig.Plugin->GetName(), "Mary");
    rig.Plugin->LoginOut();
    EXPECT_FALSE(rig.Plugin->ValidLoginIn());
}

TEST(MorvanePlugin, ReportsEachFailureOnce) {
    PlatformRig rig;
    // Each case pairs the flags delivered, in order, with the reports they must cause. Flag 3005
    // reports nothing by itself, and a -1 that follows it gives one report without the text that a
    // lone -1 carries.
    const std::pair<std::vector<int>, std::vector<std::string>> cases[] = {
        {{-1}, {"-1:[[yiri_login_failed]]"}}, {{3005}, {}}, {{3005, -1}, {"-1:"}}, {{1004}, {"-1:"}}, {{-2}, {"-1:"}},
    };
    for (const auto& [flags, reports] : cases) {
        for (const int flag : flags) {
            rig.Deliver(fmt::format(R"({{"NerioMethod": "OnLoginNotify", "flag": {}, "platform": 2}})", flag));
        }
        // The exchange empties the list, so a report left from one case cannot count for the next.
        // The last flag labels a failure.
        EXPECT_EQ(std::exchange(rig.LoginResults, {}), reports) << flags.back();
    }

    rig.LogIn(ePlatform_Parlo, "Anne");
    // A failed request for relations is not a failed login, so the list still holds only the
    // success.
    rig.Deliver(R"({"NerioMethod": "OnRelationNotify", "flag": -1})");
    EXPECT_THAT(rig.LoginResults, ElementsAre("1:"));
}

class EitherService : public testing::TestWithParam<ePlatform> {};
INSTANTIATE_TEST_SUITE_P(MorvanePlugin, EitherService, testing::Values(ePlatform_Parlo, ePlatform_Tavi));

TEST_P(EitherService, AClanGroupIsCreatedJoinedAndUnbound) {
    PlatformRig rig;
    MorvanePlugin& plugin = *rig.Plugin;
    std::string outcome;
    // All four callbacks write to one variable, which works because only one request is under way
    // at a time.
    plugin.YiriQueryGroupResult = plugin.YiriCreateGroupResult = plugin.YiriJoinGroupResult =
        plugin.YiriUnBindGroupResult = {
            &rig, [&](bool ok, const std::string& text) { outcome = (ok ? "yes" : "no") + text; }};
    // Sends one request, gives it a single frame and takes the outcome away. A reply that fails to
    // come thus yields an empty text, which matches none of the expectations.
    const auto answer = [&](auto request, const auto&... arguments) {
        (plugin.*request)(arguments...);
        rig.Step();
        return std::exchange(outcome, "");
    };
    // Group queries take the account's service and not the platform number, so the parameter is
    // translated here.
    const int service = GetParam() == ePlatform_Tavi ? Account::Im : Account::Messenger;

    rig.LogIn(GetParam(), "Anne");
    EXPECT_EQ(answer(&MorvanePlugin::QueryGroupIsCreate, service, "#A/1"), "no");
    EXPECT_EQ(answer(&MorvanePlugin::JoinGroup, "#A/1"), "no2013");
    EXPECT_EQ(answer(&MorvanePlugin::CreateGroup, "#A/1", "Gulls"), "yes");
    rig.LogIn(GetParam(), "Bo");
    EXPECT_EQ(answer(&MorvanePlugin::CreateGroup, "#A/1", "Gulls"), "no[[group_has_exist]]");
    EXPECT_EQ(answer(&MorvanePlugin::QueryGroupIsCreate, service, "#A/1"), "yes");
    EXPECT_EQ(answer(&MorvanePlugin::QueryGroup, service, "#A/1"), "no");
    EXPECT_EQ(answer(&MorvanePlugin::JoinGroup, "#A/1"), "yes");
    EXPECT_EQ(answer(&MorvanePlugin::QueryGroup, service, "#A/1"), "yes");
    // Bo ends the group although Anne created it; having joined is enough.
    EXPECT_EQ(answer(&MorvanePlugin::UnbindGroup, "#A/1", "Gulls"), "yes");
    EXPECT_EQ(answer(&MorvanePlugin::QueryGroupIsCreate, service, "#A/1"), "no");
}

TEST_P(EitherService, AnInvitationReachesTheFriendWhenTheyComeBackToTheMenu) {
    PlatformRig rig;
    rig.LogIn(GetParam(), "Bo");
    const std::string bo = rig.Plugin->GetUid();
    rig.LogIn(GetParam(), "Anne");
    rig.Plugin->Invite(bo, 7);
    rig.LogIn(GetParam(), "Bo");
    // The room id is static, so it is zeroed to make sure that the 7 below comes from this
    // invitation.
    GameData::InviteTeamBattleRoomId = 0;
    // Gaining the focus outside the menu shows no panel, but the invitation is kept: the same
    // event brings it up once the menu has been entered.
    Window::FocusChanged.Raise(true);
    EXPECT_FALSE(rig.IsShown("SystemPanel"));

    Presence::Menu.Enter(rig.Plugin.Get());
    Window::FocusChanged.Raise(true);
    rig.Step();
    rig.Shoot(fmt::format("platform-invitation-{}", static_cast<int>(GetParam())));
    rig.Tap("SystemPanel/Confirm");
    rig.Step(2);
    EXPECT_EQ(GameData::InviteTeamBattleRoomId, 7);
    // The inviter is shown by the name of the game's player, which the rig sets, and not by the
    // account name Anne.
    EXPECT_EQ(GameData::InviteTeamBattleName, "Anne, the Bold");
}

TEST(MorvanePlugin, SortsNoticesUnreadThenDailyThenNewest) {
    PlatformRig rig;
    // The notice "read" is daily and starts at 9 but sinks to the end because it is among the
    // saved ones. Of the unread, "daily" leads in spite of its early start at 2, and then 10 comes
    // before 1.
    const std::tuple<std::string, int, std::string> notices[] = {
        {"read", 9, "{dr}"}, {"old", 1, ""}, {"new", 10, ""}, {"daily", 2, "{dr}"}};
    for (const auto& [id, start, custom] : notices) {
        Files::Write(SharedFolder() / "notices" / (id + ".json"),
                     fmt::format(R"({{"msg_scene": "2", "start_time": "{}", "msg_custom": "{}"}})", start, custom));
    }
    // A file that cannot be parsed is passed over and does not stop the others from loading.
    Files::Write(SharedFolder() / "notices/broken.json", "{");
    GameData::SavedNotices[Account::Notice::Text] = {"read"};
    rig.Plugin->GetNoticeData();

    std::string order;
    for (const Account::Notice& notice : Account::Current().Notices()) {
        order += notice.Id + " ";
    }
    EXPECT_EQ(order, "daily new old read ");
    EXPECT_TRUE(rig.Plugin->LoginNotices.empty());
}

TEST(MorvanePlugin, OpensWebPagesInTheBrowserAndItsOwnInAPanel) {
    PlatformRig rig;
    std::vector<std::string> opened;
    Desktop::PageOpened.Join(&rig, [&](const std::string& address) { opened.push_back(address); });
    // Nobody has logged in yet, and this address must not reach the browser: the expected list
    // starts with the page opened after the login.
    rig.Plugin->OpenUrl("http://example.org/", true);
    rig.LogIn(ePlatform_Parlo, "A&b");
    rig.Plugin->OpenUrl("http://example.org/?a", true, true, true, true);
    rig.Plugin->OpenUrl("file:///etc/passwd");
    rig.Plugin->ShowYiriValid(R"({"url": "https://example.org/check"})");
    // The address already has a question mark, so the player's values are joined with an
    // ampersand. They are encoded first, or the one in "A&b" would start a new parameter: it
    // becomes %26, a comma %2C and a space a plus. The file address is missing because it is not
    // opened.
    EXPECT_THAT(
        opened,
        ElementsAre("http://example.org/?a&channel=1&system=1&roleid=42&nickname=A%26b&gamename=Anne%2C+the+Bold",
                    "https://example.org/check"));

    for (const std::string& page :
         {GameConfig::YiriContractURlEn, GameConfig::YiriPrivacytURl, GameConfig::YiriPrivacytURlEn,
          GameConfig::YiriChildrenPrivacytURl, GameConfig::YiriContractURl}) {
        rig.Plugin->OpenUrl(page);
        // The page may take several frames to appear, so the test waits for it instead of counting
        // steps.
        rig.WaitFor("SystemPanel/Page");
        rig.Shoot("platform-page");
        rig.Tap("SystemPanel/Confirm");
    }
    // A path that climbs out of the pages folder opens no panel.
    rig.Plugin->OpenUrl("skarnell://pages/../texts/platform");
    EXPECT_FALSE(rig.IsShown("SystemPanel/Page"));
    rig.RunFor(0.5f);
}

TEST(MorvanePlugin, WritingOffDeletesTheAccountAndAsksToLogOut) {
    PlatformRig rig;
    std::string prompt;
    // The listener takes only the text and drops the callback, so the login that is gone at the
    // end was ended by the deletion itself and not by an answer to this prompt.
    Presence::Menu.Confirm.Join(&rig, [&](const std::string& text, const Callback<>&) { prompt = text; });
    rig.LogIn(ePlatform_Parlo, "Anne");
    rig.Plugin->DealUnRegist();
    rig.Tap("SystemPanel/Cancel");
    EXPECT_TRUE(rig.Plugin->ValidLoginIn());

    rig.Plugin->DealUnRegist();
    rig.Tap("SystemPanel/Confirm");
    rig.RunFor(0.2f);
    EXPECT_EQ(prompt, "[[unregist_ok_tips]]");
    EXPECT_FALSE(rig.Plugin->ValidLoginIn());
}

} // namespace
