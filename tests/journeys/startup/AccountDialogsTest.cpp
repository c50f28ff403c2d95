/*
 * Opens the dialogs that can come up over the menu for a player's account: the first naming,
 * progress found under another account, the season's change, a banner and a ban. Each test builds
 * a GameRig and a MenuStage on it, puts what the dialog reads into GameData or the stored account,
 * and only then opens the dialog, because the dialog takes that data up as it is shown. The
 * results are read from the texts, from GameData and from the scene reached.
 */
#include "data/GameData.h"
#include "data/account/Account.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/TextInput.h"
#include "platform/plugin/GooglePlugin.h"
#include "tests/journeys/startup/MenuStage.h"
#include "ui/activities/prompts/NoticeMgr.h"
#include "ui/activities/prompts/YiriPromptMgr.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(AccountDialogs, ANewPlayerNamesHimself) {
    GameRig rig;
    MenuStage menu(rig);
    rig.EditAccount([](Server::Account& account) { account.clear_guides_done(); });
    const auto field = menu.Show("RenameDialog")->GetBelow<TextInput>();
    EXPECT_EQ(field->GetText(), GameRig::UsualAccount);
    rig.RunFor(0.5f);
    // Back must leave the dialog open, since its field is typed into below.
    rig.PressBack();
    rig.RunFor(0.5f);
    rig.Shoot("startup/new_name");

    const auto enter = [&](const std::string& name) {
        field->SetText("");
        rig.TypeInto(field, name);
        rig.PressKey("Return");
    };
    enter("");
    EXPECT_THAT(menu.Told(), ElementsAre("[[name_empty_prompt]]"));
    // A comma, a zero-width space and a variation selector; the last two cannot be seen in the
    // name. Told() must match exactly one message in each round, so it may not carry over those of
    // earlier rounds.
    for (const std::string& refused : {"a,b", "Tash\u200Btego", "Tash\uFE0Ftego"}) {
        enter(refused);
        rig.Tap("RenameDialog/Save");
        EXPECT_THAT(menu.Told(), ElementsAre("[[name_illegal_prompt]]")) << refused;
    }

    enter("黑胡子");
    rig.Tap("RenameDialog/Save");
    // The field turns false once it is gone with its dialog, which shows that the name was
    // accepted.
    rig.RunUntil([&] { return !field; });
    EXPECT_EQ(GameData::MyPlayerInfo->name, "黑胡子");
    // The list was cleared at the start, so this entry can only have come with the naming.
    EXPECT_THAT(rig.StoredAccount().guides_done(), ElementsAre(2));
}

TEST(AccountDialogs, OtherProgressIsOfferedOnceAndSwitchingStartsTheLoginOver) {
    GameRig rig;
    MenuStage menu(rig);
    // Another account's progress is found only for a store account that has signed in.
    GooglePlugin::Instance()->LoginIn();
    rig.Tap("SystemPanel/Confirm");
    GameData::SetOtherAccout(true, "<size=90>Flint", 1000);
    menu.Show("OtherAccountPanel");
    // Showing the panel uses the flag up, so the same offer is not made again.
    EXPECT_FALSE(GameData::IsOtherAccount);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.ShowsText(fmt::format("你的 Google Play 账号 {} 已经", GooglePlugin::GetName())));
    EXPECT_TRUE(rig.ShowsText("<size=90>Flint（黄金海域）"));
    rig.Shoot("startup/other_account");
    rig.Tap("OtherAccountPanel/Switch");
    rig.WaitForScene("login", 1);
    rig.WaitForScene("menu1");
}

TEST(AccountDialogs, TheSeasonsChangeAndABannerAreShownAndABanLogsOut) {
    GameRig rig;
    MenuStage menu(rig);
    // The season has just turned, and the bar already shows the score that the dialog announces.
    ASSERT_EQ(GameData::MyPlayerInfo->score, 700);
    GameData::SeasonChangeInfo = MakeShared<Msg::SeasonChangeInfoA>();
    GameData::SeasonChangeInfo->set_presocre(1400);
    GameData::SeasonChangeInfo->set_curscore(700);
    GameData::SeasonChangeInfo->set_addseascontoken(150);
    const Ref<Node> season = menu.Show("NewSeasonDialog");
    EXPECT_FALSE(GameData::SeasonChangeInfo);
    EXPECT_EQ(season->FindDeep("CurIcon")->Get<Image>()->GetSprite()->Name(), "leagues/league4");

    int bannersGone = 0;
    Presence::Menu.ShowNewNotice.Join(&menu, [&] { ++bannersGone; });
    const auto banner = menu.Open("Scenes/Notice")->Get<Rect>();
    NoticeMgr::Ins->Init("[[new_mail_notice]]", {});
    rig.RunFor(2);
    // After two seconds the banner is offset by exactly its own height; within the next half
    // second it is gone and has reported so once.
    EXPECT_FLOAT_EQ(banner->AnchoredPosition().y, -banner->Size().y);
    rig.Shoot("startup/new_season");
    rig.RunFor(0.5f);
    EXPECT_FALSE(NoticeMgr::Ins);
    EXPECT_EQ(bannersGone, 1);
    rig.Tap("NewSeasonDialog/Ok");

    menu.Open("Scenes/YiriPrompt")->Get<YiriPromptMgr>()->Init("封禁", "你的账号已被封禁。", true);
    rig.RunFor(0.5f);
    rig.Tap("YiriPrompt/Ok");
    rig.WaitForScene("login", 1);
    EXPECT_EQ(Account::Current().LoginType(), Account::NotLoggedIn);
}
