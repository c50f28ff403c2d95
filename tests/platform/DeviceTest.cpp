/*
 * Drives the device services through a PlatformRig, which taps named controls and steps frames,
 * and compares what reaches listeners, the data folder and the audio volumes with what is
 * expected. Each test builds a rig first and ties its callbacks to it, then calls a service,
 * answers the panel that the call raised and reads the collected results. A request has to come
 * before its tap, and where the outcome needs more frames a step or a stretch of time has to come
 * before the check.
 */
#include "engine/os/Device.h"
#include "assets/SoundMgr.h"
#include "data/Presence.h"
#include "engine/core/files/Files.h"
#include "engine/os/Desktop.h"
#include "engine/os/ImageFormats.h"
#include "engine/os/Window.h"
#include "engine/scene/Templates.h"
#include "net/MainClient.h"
#include "platform/adverts/ADMorvane.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/DeviceUuid.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/MainActivity.h"
#include "platform/plugin/GooglePlugin.h"
#include "tests/platform/PlatformRig.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Stands in for the server that settles a payment. It answers a frame later, so the caller has to
// cope with a delay, and it accepts only if both the count given to buyGame and the session given
// to InitTollan have reached it.
Task<bool> ITake(MainActivity::Purchase purchase) {
    co_await NextFrame();
    co_return purchase.TokenCount == "60" && purchase.Session.OpenId == "anne";
}

TEST(ShareMediator, SharesTheScreenWithoutWhatWasHiddenAndOnlyOnceConfirmed) {
    PlatformRig rig;
    Node::Create("Network")->Add<MainClient>();
    const Ref<Node> screen = Templates::Parse(R"(<Canvas>
        <Box style="backdrop"><Image sprite="icons/trophy" size="480" at="-560 0"/></Box>
        <Image name="Buttons" sprite="kit/white" size="200"/></Canvas>)",
                                              "Screen.xml")
                                 ->Instantiate();
    ShareMediator& mediator = *ShareMediator::Instance();
    // The white image lies at the centre of the screen and is hidden just as the share begins. If
    // the picture were taken before this event, its middle pixel would be white and the last check
    // of the loop would fail.
    mediator.OnShareBegin.Join(&rig, [&] { screen->Find("Buttons")->SetActive(false); });
    std::vector<std::string> tips;
    Presence::ShowTips.Join(&rig, [&](const Ref<Node>&, const std::string& text) { tips.push_back(text); });
    mediator.ShareWithNative("", screen, 0);
    EXPECT_THAT(tips, ElementsAre("[[share_need_login_tips]]"));

    const std::filesystem::path shares = Device::DataFolder() / "platform/shares";
    for (const Nerio::ePlatform platform : {Nerio::ePlatform_Tavi, Nerio::ePlatform_Parlo}) {
        // Drops the picture of the previous round, so that the check for an empty result and the
        // first directory entry read below both concern this platform.
        remove_all(shares);
        rig.LogIn(platform, "Anne");
        mediator.ShareWithNative("", screen, 0);
        // Choosing a target and then backing out must write nothing. The share panel stays open
        // behind it, which is why ToTimeline can be tapped without sharing anew.
        rig.Tap("SharePanel/ToChat");
        rig.PressBack();
        rig.RunFor(0.3f);
        EXPECT_FALSE(exists(shares));
        rig.Shoot(fmt::format("platform-share-{}", static_cast<int>(platform)));

        rig.Tap("SharePanel/ToTimeline");
        rig.Tap("SystemPanel/Confirm");
        rig.Step(3);
        EXPECT_FALSE(rig.IsShown("SharePanel"));
        const Bitmap shared = DecodeImage(Files::Read(*std::filesystem::directory_iterator(shares)).value());
        // The whole screen, whatever its shape.
        const glm::ivec2 window = Window::Size();
        EXPECT_EQ(shared.Width(), window.x);
        EXPECT_NE(shared.At(window.x / 2, window.y / 2), Color::White);
    }
}

TEST(ADMorvane, PaysOnlyForAnAdvertThatWasWaitedOutAndMutesMeanwhile) {
    PlatformRig rig;
    ADMorvane& adverts = *ADMorvane::Instance();
    int rewards = 0;
    adverts.LoadCallback = {&rig, [](bool isLoaded) { EXPECT_TRUE(isLoaded); }};
    adverts.CompleteCallback = {&rig, [&] { ++rewards; }};
    // Music is silenced beforehand to tell restoring from resetting: after the advert Sound3D must
    // be back at 1, while music must still be at its earlier 0.
    Audio::SetCategoryVolume(SoundMgr::CategoryMusic, 0);

    adverts.LoadAd("app", "chest");
    // Confirming at once, before AdvertSeconds have passed, earns nothing and leaves the sound
    // muted; the advert then still has to be cancelled.
    rig.Tap("SystemPanel/Confirm");
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategorySound3D), 0);
    rig.Shoot("platform-advert");
    rig.Tap("SystemPanel/Cancel");
    EXPECT_EQ(rewards, 0);

    adverts.LoadAd("app", "chest");
    rig.RunFor(MainActivity::AdvertSeconds + 0.2f);
    rig.Tap("SystemPanel/Confirm");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategorySound3D), 1);
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategoryMusic), 0);
}

TEST(ADMorvane, ExplainsAPermissionThatThePlayerTookAwayAndThenLoads) {
    PlatformRig rig;
    ShareMediator::OpenPermissionSystemDialog(ShareMediator::KPermissionType_存储);
    rig.Tap(rig.FindAll("SystemPanel/Entry").at(2));
    rig.Step();
    rig.Shoot("platform-permissions");
    rig.Tap("SystemPanel/Confirm");

    // The callback is kept instead of run, so that the state between the explanation and its
    // closing can be checked: loading must wait until it is called.
    Callback<> onClosed;
    ADMorvane::ExplainPermissions.Join(&rig,
                                       [&](const std::string&, const Ref<Node>&, Callback<> then) { onClosed = then; });
    ADMorvane::Instance()->LoadAd("app", "revive", Node::Create());
    EXPECT_FALSE(MainActivity::IsLoadAdOk());
    onClosed();
    EXPECT_TRUE(MainActivity::IsLoadAdOk());
    rig.Step(2);
}

// Four attempts give four words, in order: no session yet gives need_login, the Cancel button
// gives cancel, a confirmed order with no Settle assigned gives fail, and one that ITake accepts
// gives ok.
TEST(MainActivity, APaymentSucceedsOnlyIfTheServerTakesIt) {
    PlatformRig rig;
    std::vector<std::string> words;
    MainActivity::IosPayMessage.Join(&rig, [&](const std::string& word) { words.push_back(word); });
    MainActivity::buyGame("60", false);
    MainActivity::InitTollan({.OpenId = "anne"});
    for (const char* button : {"Cancel", "Confirm"}) {
        MainActivity::buyGoods("order", "1");
        rig.Tap(button);
    }
    MainActivity::Settle = &ITake;
    MainActivity::buyGame("60", false);
    rig.Step();
    rig.Shoot("platform-payment");
    rig.Tap("Confirm");
    rig.Step(2);
    EXPECT_THAT(words, ElementsAre("need_login", "cancel", "fail", "ok"));
}

// Five calls give three results. The second call of each pair adds none while the panel is open,
// so Cancel gives one false and Confirm one true; the last call finds the player logged in and
// gives true without a tap. The empty id at the start of the second round shows that a cancelled
// login leaves no profile.
TEST(GooglePlugin, AsksOnceAndAnswersFromTheProfile) {
    PlatformRig rig;
    std::vector<bool> results;
    GooglePlugin::Instance()->GPLoginResult = {&rig, [&](bool success) { results.push_back(success); }};
    for (const char* button : {"Cancel", "Confirm"}) {
        EXPECT_EQ(GooglePlugin::GetUid(), "");
        GooglePlugin::Instance()->LoginIn();
        GooglePlugin::Instance()->LoginIn();
        rig.Tap(button);
    }
    GooglePlugin::Instance()->LoginIn();
    EXPECT_THAT(results, ElementsAre(false, true, true));
}

TEST(AlertDialog, NamesAMissingStepAndOtherwiseRunsThePressedButton) {
    PlatformRig rig;
    std::string toast;
    Desktop::Notified.Join(&rig, [&](const std::string&, const std::string& message) { toast = message; });
    bool isConfirmed = false;
    AlertDialog alert;
    alert.setMessage("Really?");
    alert.setPositiveButton("Yes", {&rig, [&] { isConfirmed = true; }});
    alert.create();
    alert.show();
    EXPECT_EQ(toast, "isTitleSet=False");

    // The same dialog can be shown again once the missing title is set, without another create. No
    // negative button was set, so no Cancel appears.
    alert.setTitle("Question");
    alert.show();
    EXPECT_FALSE(rig.IsShown("Cancel"));
    rig.Tap("Confirm");
    EXPECT_TRUE(isConfirmed);
}

TEST(AlertDialog, TheTestButtonLeadsToThePermissions) {
    PlatformRig rig;
    Templates::Parse(R"(<Canvas><DialogTest/><Button bind="button" text="Try"/></Canvas>)", "Trial.xml")->Instantiate();
    rig.Tap("button");
    rig.Tap("Confirm");
    EXPECT_TRUE(rig.IsShown("SystemPanel/Entry"));
}

TEST(DeviceUuid, IsTheNamesDigestAndComesBackWhenItsFileIsLost) {
    const PlatformRig rig({.Headless = true});
    // The MD5 digest of "abc" is 900150983cd24fb0d6963f7d28e17f72. The UUID layout overwrites two
    // places in it: the version digit turns 4fb0 into 3fb0, and the variant bits turn d696 into
    // 9696.
    EXPECT_EQ(DeviceUuid::FromName("abc"), "90015098-3cd2-3fb0-9696-3f7d28e17f72");
    const std::string id = DeviceUuid::Stored();
    EXPECT_EQ(DeviceUuid::Stored(), id);
    // remove returns true only if there was a file, which proves that Stored had written one. The
    // same id afterwards shows that it is not drawn at random when the file is gone.
    EXPECT_TRUE(remove(Device::DataFolder() / "dovrane_skarnell_uid.xml"));
    EXPECT_EQ(DeviceUuid::Stored(), id);
}

} // namespace
