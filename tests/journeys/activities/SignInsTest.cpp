/*
 * Plays two sign-in rewards from the menu: the daily one, where the date is moved two days on to
 * claim one day free and buy another with gems, and the channel's gift, whose mark on the menu
 * goes once its dialog is closed. The daily test compares the stored account with the client's
 * copy in GameData, so a claim has to show in both. Balances are read once the rig is quiet again
 * after a claim.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "platform/local/SystemPanel.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/signin/SignSceneMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

constexpr int DayLength = 24 * 3600;
constexpr int DailyGold = 100;

// The waits let the menu and then the panel settle, so callers can take a picture or tap as soon
// as this returns.
void OpenSignIn(GameRig& rig) {
    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    rig.Tap(MenuMgr::Ins->LMM->SignItem);
    rig.WaitFor("SignPanel");
    rig.RunFor(1);
}

// The calls below give one of the two ids and pass 0 for the other: (0, 3) is captain 3, (2, 0) is
// ship 2. The count goes into the pieces, and num stays unset.
Msg::SignItem Pieces(int shipId, int captainId, Msg::ModuleType module, int count) {
    Msg::SignItem item;
    item.set_itemtype(Msg::SignItem::Pice);
    item.mutable_pices()->set_shipcfgid(shipId);
    item.mutable_pices()->set_capcfgid(captainId);
    item.mutable_pices()->set_picetype(module);
    item.mutable_pices()->set_picecnt(count);
    return item;
}

Msg::SignItem Amount(Msg::SignItem::SignItemType type, int num) {
    Msg::SignItem item;
    item.set_itemtype(type);
    item.set_num(num);
    return item;
}

/// Days after the first three of the cycle bring every kind of card: a captain's pieces, a module's, a ship's to be
/// drawn, gems and crew tokens.
void MixTheCycle(Server::Account& account) {
    auto& items = *account.mutable_sign_in()->mutable_daily_items();
    const std::vector<Msg::SignItem> mixed = {
        Pieces(0, 3, Msg::MT_Armor, 6), Pieces(2, 0, Msg::MT_Cannon, 8),      Pieces(4, 0, Msg::MT_Err, 10),
        Amount(Msg::SignItem::Gem, 20), Amount(Msg::SignItem::CrewToken, 30),
    };
    // Five cards replace the days at indexes 3 to 7, and the second condition stops early if the
    // cycle is shorter. The first three days stay as they were, since the test below counts on
    // their gold.
    for (int i = 0; i < std::ssize(mixed) && 3 + i < items.size(); ++i) {
        *items.Mutable(3 + i) = mixed[i];
    }
}

} // namespace

TEST(DailySignIn, TwoDaysLaterTheFreeClaimAndThenAMadeUpDayForGems) {
    GameRig rig;
    rig.EnterMenu();
    AwaitQuiet(rig);
    rig.EditAccount(MixTheCycle);
    OpenSignIn(rig);
    rig.Shoot("activities/daily_sign_none_left");
    EXPECT_FALSE(rig.IsShown("SignPanel/ReceiveBtn2"));
    rig.Tap("SignPanel/Close");
    rig.RunUntil([] { return !Scenes::Find("SignPanel"); });

    rig.MoveDate(2 * DayLength);
    rig.EditAccount([](Server::Account&) {});
    // Two days are open: the free claim takes one and the gems the other, which brings the count
    // to 0 at the end.
    EXPECT_EQ(GameData::MyPlayerInfo->signRemainingTimes, 2);
    OpenSignIn(rig);
    rig.Shoot("activities/daily_sign_two_open");
    const Server::Account& stored = rig.StoredAccount();
    // Copied out as numbers, because a reference to the account could change with the claim.
    const int64_t gold = stored.player().gold();
    const int64_t gems = stored.player().gem();
    rig.Tap("SignPanel/ReceiveBtn");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + DailyGold);
    // The account comes in with one day claimed: the free claim makes it 2, and the made-up day
    // makes it 3.
    EXPECT_EQ(GameData::MyPlayerInfo->signIndex, 2);
    EXPECT_EQ(SignSceneMgr::Ins->CurIndex, 2);

    // The missed day is made up for the table's price.
    EXPECT_TRUE(rig.IsShown("SignPanel/ReceiveBtn2"));
    rig.Tap("SignPanel/ReceiveBtn2");
    AwaitQuiet(rig);
    const int price = CfgMgr::Settings<Config::game_config>()->remedy_cost();
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems - price);
    EXPECT_EQ(rig.StoredAccount().sign_in().daily_claimed(), 3);
    EXPECT_EQ(GameData::MyPlayerInfo->signRemainingTimes, 0);
    rig.RunFor(2);
    rig.Shoot("activities/daily_sign_made_up");
}

TEST(ChannelSignIn, TheChannelsGiftIsSeenOnceADay) {
    GameRig rig;
    rig.EnterMenu();
    AwaitQuiet(rig);
    EXPECT_TRUE(rig.IsShown("ChannelSignBtn/CanReceiveIcon"));
    rig.Tap("ChannelSignBtn");
    rig.WaitFor("YiriChannelSignDialog");
    rig.RunFor(1);
    rig.Shoot("activities/channel_sign");
    EXPECT_FALSE(rig.IsShown("YiriChannelSignDialog/ToStore"));
    // The gift already counts as seen while the dialog is open. The mark on the menu is checked
    // later, after closing.
    EXPECT_FALSE(GameData::NewChannelSignTime());
    rig.Tap("YiriChannelSignDialog/ToGiftCode");
    rig.WaitFor("SystemPanel");
    rig.RunFor(0.5F);
    rig.Shoot("activities/channel_gift_code");
    rig.Tap("SystemPanel/Confirm");
    // The prompt has to be gone before the back key is pressed, or the key could go to it and not
    // to the sign-in dialog.
    rig.RunUntil([] { return !SystemPanel::IsAnyOpen(); });
    // Closed by the back key as by its button, it takes the menu's mark with it.
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("YiriChannelSignDialog"); });
    EXPECT_FALSE(rig.IsShown("ChannelSignBtn/CanReceiveIcon"));
}
