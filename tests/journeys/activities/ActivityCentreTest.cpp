/*
 * Plays through the activity centre with notices that the test itself writes as JSON records into
 * the rig's data folder, and checks which tab opens, which titles and banners it lists, and when
 * the announcements' dot goes out. The first test ends by starting the game once more in a child
 * role, which logs in on an existing data folder and looks for the dot again. The second writes no
 * notices, but changes the account before the login, so that two event panels run side by side.
 * Both move the date before they enter the menu.
 */
#include "data/GameData.h"
#include "engine/core/files/Files.h"
#include "engine/os/Device.h"
#include "engine/os/ImageFormats.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/centre/ActiveMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

// Relative to the device's data folder, and used for the records and for the picture that they
// name.
const std::filesystem::path Notices = "platform/notices";

// The id becomes the file's name. A failed ASSERT_TRUE leaves only this helper, so the test goes
// on and fails again where it looks for the notice.
void PutNotice(const std::string& id, const std::string& record) {
    ASSERT_TRUE(Files::Write(Device::DataFolder() / Notices / (id + ".json"), record));
}

/// A publisher's banner is wide and short: sky, sea and the regatta's sails.
constexpr std::string_view RegattaBanner = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1420" height="360">
  <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0%" stop-color="#3E9BE0"/><stop offset="100%" stop-color="#CDEFFF"/></linearGradient></defs>
  <rect width="1420" height="360" fill="url(#sky)"/>
  <circle cx="1180" cy="90" r="56" fill="#FFE08A"/>
  <path d="M0 250 Q355 226 710 250 T1420 250 V360 H0 Z" fill="#2EC4C6"/>
  <path d="M0 284 Q355 262 710 284 T1420 284 V360 H0 Z" fill="#0B5C8A"/>
  <g stroke="#4A3015" stroke-width="6" stroke-linejoin="round">
    <path d="M300 250 L460 250 L440 276 L320 276 Z" fill="#7A4A26"/><path d="M380 250 V90" fill="none"/>
    <path d="M384 96 L470 236 L384 236 Z" fill="#F2FBFF"/><path d="M376 110 L310 236 L376 236 Z" fill="#E5484D"/>
    <path d="M700 262 L840 262 L822 286 L718 286 Z" fill="#7A4A26"/><path d="M770 262 V120" fill="none"/>
    <path d="M774 126 L850 248 L774 248 Z" fill="#FFB627"/><path d="M766 140 L710 248 L766 248 Z" fill="#F2FBFF"/>
  </g>
</svg>)svg";

// Two announcements (content_type 0) and two activities (content_type 1). The start times rise by
// 100 from one record to the next, so the harbour is newer than the storm and has to be listed
// above it. The storm's text has escaped brackets and a second opening tag where its colour ends;
// the test expects real brackets and a closing tag.
void PutNotices() {
    PutNotice("storm", R"({"msg_scene": "2", "content_type": 0, "msg_title": "风暴预警", "start_time": "1700000000",
                           "msg_content": "今晚&lt;color=#FFB627&gt;十点&lt;color&gt;起海面有风暴。"})");
    PutNotice("harbour", R"({"msg_scene": "2", "content_type": 0, "msg_title": "港口整修", "start_time": "1700000100",
                             "msg_content": "码头将在周末整修。"})");
    // Both regatta records carry the same msg_custom, which makes them one title with two banners.
    // The outer braces are dropped and {n} becomes a line break, so the title reads as two lines.
    PutNotice("regatta1", R"({"msg_scene": "2", "content_type": 1, "msg_custom": "{{夏日{n}帆船赛}}",
                              "start_time": "1700000200", "msg_url": "skarnell://pages/gift-code",
                              "picArray": [{"picPath": "banner.png"}]})");
    PutNotice("regatta2", R"({"msg_scene": "2", "content_type": 1, "msg_custom": "{{夏日{n}帆船赛}}",
                              "start_time": "1700000300", "picArray": [{"picPath": "banner.png"}]})");
    // The name has to match the records' picPath. The picture is drawn from the SVG at run time,
    // so the test needs no image file of its own.
    ASSERT_TRUE(Files::Write(Device::DataFolder() / Notices / "banner.png", EncodePng(RasterizeSvg(RegattaBanner))));
}

// Runs on the data folder given as its argument and writes no notices there. What it finds,
// records and read marks alike, is what the earlier run left on disk.
CHILD_ROLE(FindsTheAnnouncementsRead) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    LeavePopUps(rig);
    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("TabAnnouncements/Dot"));
}

} // namespace

/// A day of the season without the pass sale of its first days or the anniversary of its second week.
constexpr int QuietDay = 5;

// The date and the notices are in place before the menu is entered, so the login already meets
// both. From then on the order of taps matters: each announcement is read by being shown, and the
// dot may go out only after the second.
TEST(ActivityCentre, ActivitiesShareATitleAndAReadAnnouncementLosesItsDotForGood) {
    GameRig rig;
    MoveToSeasonDay(rig, QuietDay);
    PutNotices();
    rig.EnterMenu();
    AwaitQuiet(rig);
    // The dialog does not come up in every run, and would cover the button that is tapped next.
    if (rig.IsShown("NotifyDialog")) {
        MenuMgr::Ins->ClearDialog();
    }
    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    rig.RunFor(1);
    rig.Shoot("activities/centre_activities");
    EXPECT_EQ(ActiveMgr::Ins->CurTag(), ActiveMgr::Activities);
    EXPECT_EQ(ActiveMgr::Ins->GetTitle(0), "夏日\n帆船赛");
    // Two banners under one title: the records were merged, and neither was dropped.
    EXPECT_EQ(rig.FindAll("Banners/Banner").size(), 2U);
    EXPECT_TRUE(rig.IsShown("TabAnnouncements/Dot"));

    rig.Tap("TabAnnouncements");
    rig.RunFor(1);
    // The newest comes first; the other keeps its dot until it is read.
    EXPECT_EQ(rig.WaitFor("NoticeContent")->Get<Text>()->Written(), "码头将在周末整修。");
    // Opening the tab has read the harbour alone, so the storm still holds the dot.
    EXPECT_TRUE(rig.IsShown("TabAnnouncements/Dot"));
    rig.Tap(rig.FindAll("Titles/TitleRow").at(1));
    rig.RunFor(0.5F);
    EXPECT_EQ(rig.WaitFor("NoticeContent")->Get<Text>()->Written(), "今晚<color=#FFB627>十点</color>起海面有风暴。");
    rig.Tap("TabActivities");
    rig.RunFor(0.5F);
    // Checked from another tab, so the dot is gone because both were read, not because its tab is
    // open.
    EXPECT_FALSE(rig.IsShown("TabAnnouncements/Dot"));
    rig.Tap("TabAnnouncements");
    rig.RunFor(1);
    rig.Shoot("activities/centre_announcement");

    // A veteran's only running event is the season's top-up, whose tiers he has claimed.
    rig.Tap("TabEvents");
    rig.RunFor(1);
    // Index 1 would be a second event; an empty title there means that the list ends after the
    // first.
    EXPECT_EQ(ActiveMgr::Ins->GetTitle(1), "");
    rig.PressBack();
    rig.RunUntil([] { return !ActiveMgr::Ins; });
    // Four notices were written, but just the two announcements were read, and two entries are
    // what has to be saved.
    EXPECT_EQ(GameData::SavedNotices.at(0).size(), 2U);

    // Read once, the announcements keep no dot, on the next opening as after a restart.
    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("TabAnnouncements/Dot"));
    rig.PressBack();
    rig.RunUntil([] { return !ActiveMgr::Ins; });
    rig.Restart(FindsTheAnnouncementsRead);
}

// The account is edited before the login, so the client never holds the older values. No notices
// are written here, and the centre opens on the events instead of the activities.
TEST(ActivityCentre, TheEventsTabSwitchesBetweenTheRunningSignInsPanels) {
    GameRig rig;
    MoveToSeasonDay(rig, QuietDay);
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_sign_in()->set_new_sign_days(0);
        account.set_joined_at(0);
    });
    // The pop-ups offer the same activities; he leaves them for the centre.
    LeavePopUps(rig);
    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    rig.RunFor(1);
    EXPECT_EQ(ActiveMgr::Ins->CurTag(), ActiveMgr::Events);
    EXPECT_TRUE(rig.IsShown("EventsPanel/NewSignPanel"));
    rig.Shoot("activities/centre_events");
    // The last row is taken, however many there are. The first panel has to be gone afterwards,
    // since both are shown in the same place.
    rig.Tap(rig.FindAll("Titles/TitleRow").back());
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("EventsPanel/NewSignPanel"));
    EXPECT_TRUE(rig.IsShown("EventsPanel/NewPlayerScorePanel"));
    rig.Shoot("activities/centre_events_score");
}
