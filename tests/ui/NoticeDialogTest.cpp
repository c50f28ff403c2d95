#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "platform/nerio/Codes.h"
#include "platform/plugin/MorvanePlugin.h"
#include "tests/engine/ui/Stage.h"
#include "ui/common/notice/NotifyDialogMgr.h"

#include <gtest/gtest.h>

namespace {

Nerio::NoticeInfo TextNotice(const std::string& id) {
    Nerio::NoticeInfo notice;
    notice.msg_id = id;
    notice.msg_title = "新赛季起航";
    notice.msg_content = "各位船长：\n新的赛季已经开始，登录即可领取&lt;color=#C0392B&gt;赛季宝箱&lt;color&gt;。";
    return notice;
}

Nerio::NoticeInfo PictureNotice(const std::string& id, const std::string& file, const std::string& link) {
    Nerio::NoticeInfo notice;
    notice.msg_id = id;
    notice.content_type = Nerio::eMSG_CONTENTTYPE::eMSG_CONTENTTYPE_IMAGE;
    notice.msg_url = link;
    notice.picArray.emplace_back().picPath = file;
    return notice;
}

using Ids = std::vector<std::string>;

} // namespace

TEST(NoticeDialog, ShowsThreePagesAndMarksWhatWasSeen) {
    const TemporaryFolder folder;
    // A poster of the game's own stands in for the picture that the platform downloads.
    const std::string file = folder.Path() / "notice.png";
    std::filesystem::copy_file("content/sprites/posters/fort.png", file);
    Stage stage(R"(<Box style="backdrop"/>)");
    Templates::Load("Platform/Plugins")->Instantiate();
    MorvanePlugin::Instance()->GameNotices = {TextNotice("1"), PictureNotice("2", file, "https://example.com"),
                                              PictureNotice("3", "missing.png", ""), TextNotice("4")};
    NotifyDialogMgr::Create(stage.Root, NotifyDialogMgr::GameNotices);
    NotifyDialogMgr::Create(stage.Root, NotifyDialogMgr::GameNotices);
    stage.RunFor(0.3F);
    stage.Shoot("common/notice");
    EXPECT_EQ(stage.FindAll("PageIcon").size(), 3U);
    EXPECT_TRUE(stage.ShowsText("领取赛季宝箱。"));
    EXPECT_EQ(GameData::SavedNotices[0], Ids{"1"});
    EXPECT_EQ(GameData::SavedNotices[1], Ids{"3"});

    stage.Drag("TextScrollView", {-500, 0});
    stage.RunFor(0.3F);
    EXPECT_EQ(stage.FindAll("PageIcon").at(1)->Get<Image>()->GetSprite()->Name(), "kit/page_dot_on");
    stage.Shoot("common/notice_picture");
    stage.Tap("TextBg");
    EXPECT_EQ(GameData::SavedNotices[1], (Ids{"3", "2"}));
}

TEST(NoticeDialog, WithNothingToShowSaysSoAndCallsBackWhenItHasGone) {
    Stage stage("");
    Templates::Load("Platform/Plugins")->Instantiate();
    bool closed = false;
    NotifyDialogMgr::Create(stage.Root, NotifyDialogMgr::LoginNotices, {stage.Root, [&] { closed = true; }});
    EXPECT_TRUE(stage.IsShown("EmptyText") && !stage.IsShown("PageIcon"));
    stage.Tap("Close");
    EXPECT_FALSE(closed);
    stage.RunFor(0.4F);
    EXPECT_TRUE(closed);
}
