/*
 * Checks what the game asks of the server for chests, shop, purchases, rankings, mail, tasks and
 * activities, and what it does with the answers. A row holds a call, the text of the request
 * expected from it, the answer that it gets, and the expected outcome: the returned value after
 * "->", then the state that changed. The expected values of the rows in a table start from the
 * same state, such as 100 gold and 10 gems, and do not build on the row before. Where a call
 * depends on a config table or on special state, the test sets that up as well.
 */
#include "config/CfgMgr.h"
#include "data/account/PaymentSession.h"
#include "tests/net/support/MergeTest.h"

namespace {

using EconomyRequests = MergeTest;

// The leading space lets this be appended to an answer's other fields. Where the pieces are
// merged, the outcome has TorpedoPices=2.
const std::string Part = " pices{shipCfgId:1 piceCnt:2 piceType:MT_Torpedo}";

// Amounts won and new balances stand side by side in these answers. For a bought chest gold:5 is
// added to 100, giving 105, while gem:1 becomes the balance. For a picked chest diamond:3 is
// likewise the new number of gems, but rewardGem:2 of the free chest is added to 10.
TEST_F(EconomyRequests, Chests) {
    // Of the chests 0, 4 and 5 in the first answer only 4 is kept. A piece of captain 2 raises his
    // count from 5 to 6, and the piece of ship 99 leaves no trace. A picked chest 1 goes away even
    // though leftChests still names it, but with Err_NotFinished it stays and takes the 8 seconds
    // left. The refused ChestLineUp still gives chest 2 its new state, without adding chest 3.
    // lastDaily:3600 counts back from now, hence -3600s.
    Check({
        {CALL(GetBattleChests()), "BattleChestsR",
         "BattleChestsA chests{idx:0} chests{idx:4 state:1 remainTime:9} chests{idx:5}", "BattleChests=[4:1/+9s/0]"},
        {CALL(BuyChest(3)), "BuyChestR idx:3",
         "BuyChestA rlt:Success gold:5 gem:1 pices{capCfgId:2 piceCnt:1} pices{shipCfgId:99}",
         "->1; gold=105; gem=1; AllCaptains=[2:lv0/6]; Cards=[0/0x5 5/2x1]; ShopChestList=[{chestCfgId:3 "
         "leftNum:1}]"},
        {CALL(BuyChest(3)), "BuyChestR idx:3", "BuyChestA rlt:Err_NotEnoughGem gold:5", "->3"},
        {CALL(PickChest(1, 2)), "PickChestR idx:1 isPickByDiamond:2",
         "PickChestA rlt:Success diamond:3 leftChests{idx:1} leftChests{idx:2 state:2}" + Part,
         "->1; gem=3; TorpedoPices=2; Cards=[3/1x2]; BattleChests=[2:2/+0s/0]"},
        {CALL(PickChest(1, 0)), "PickChestR idx:1", "PickChestA rlt:Err_NotFinished remainTime:8",
         "->3; BattleChests=[1:0/+8s/2 2:0/+0s/0]"},
        {CALL(PickFreeChest()), "PickFreeChestR",
         "PickFreeChestA rlt:Success rewardGem:2 gold:3 lastDaily:3600 freeProcess:1 giftRefreshTime:9",
         "->1; gem=12; gold=103; Cards=[-1/0x2 0/0x3]; lastDaily=-3600s; giftProcess=1; giftRefreshTime=+9s"},
        {CALL(PickExtraChest(false)), "PickExtraChestR", "PickExtraChestA rlt:Err_GiveUp", "->5; ExtraChest=null"},
        {CALL(PickExtraChest(true)), "PickExtraChestR isPick:true", "PickExtraChestA rlt:Success gold:2 diamond:3",
         "->1; gold=102; gem=3; Cards=[0/0x2]; ExtraChest=null"},
        {CALL(ReduceChestTimeByAd(1)), "ReduceChestTimeByAdR chestIndex:1", "ReduceChestTimeByAdA remainTime:4",
         "->remainTime:4; BattleChests=[1:0/+4s/1 2:0/+0s/0]"},
        {CALL(ChestLineUp(2)), "ChestLineUpR idx:2",
         "ChestLineUpA rlt:Err_NotIsVip leftChests{idx:2 state:2} leftChests{idx:3}",
         "->2; BattleChests=[1:0/+0s/2 2:2/+0s/0]"},
    });
}

TEST_F(EconomyRequests, Shop) {
    // The answer's hasBuyToken:'10;2' names two of these three ids, and HasDoubleToken is expected
    // to keep the remaining 1. As "1" is also part of "10", the ids have to be compared whole, not
    // searched for in the text.
    UseTable(Config::token_shop(), "records{id:1} records{id:2} records{id:10}");
    // One RefreshShop call sends both requests, in this order, with "|" between them.
    const std::string refresh = "RefreshShopR | GetSubscribeEndTimeR openKey:'k'";
    // A refresh without any lists changes only the refresh time and the gift progress, and its
    // vipRemainingTime is not taken. With lists, a promotion whose RefreshSeconds is -1 is listed
    // but gets no refresh time. Cards show the gain and not the balance: gold:130 over 100 gives a
    // card of 30, and of gem:12 gold:90 only the 2 gems gained get one. Promotion 7 takes the
    // balances without the pieces. Balances left out of a successful purchase become 0. The
    // season's score is taken only in the row that has addSeasconToken.
    Check({
        {CALL(RefreshShop()), refresh, "RefreshShopA nextRefreshSeconds:9 freeProcess:2 vipRemainingTime:5",
         "ShopRefreshTime=+9s; giftProcess=2"},
        {CALL(RefreshShop()), refresh,
         "RefreshShopA chests{} promotion{index:2 RefreshSeconds:-1} promotion{index:3 RefreshSeconds:7} "
         "holidayPromotion{id:4}"
         " dailyPices{shipId:5} freeAwards{gem:1} hasBuyToken:'10;2' vipRemainingTime:5",
         "ShopChestList=[{}]; ShopPiceList=[]; ShopPromotionList=[2:{index:2 RefreshSeconds:-1} 3:{index:3 "
         "RefreshSeconds:7}]; "
         "ShopPromotionRefreshTimes=[3:+7s]; HolidayPromotionList=[4:{id:4}]; DailyShopPiceList=[5:{shipId:5}]; "
         "ShopFree={gem:1}; HasDoubleToken=[1]; VipEndTime=+5s"},
        {CALL(Exchange(9)), "ExchangeR idx:9", "ExchangeA rlt:Success gold:1 gem:2", "->1; gold=1; gem=2"},
        {CALL(Exchange(1)), "ExchangeR idx:1", "ExchangeA rlt:Err_NotEnoughGem", "->3"},
        {CALL(BuyPrmotion(1, Msg::MT_Err)), "BuyPromotionR index:1 openKey:'k'",
         "BuyPromotionA rlt:Success gold:130" + Part,
         "->rlt:Success gold:130" + Part + "; gold=130; gem=0; TorpedoPices=2; Cards=[0/0x30 3/1x2]"},
        {CALL(BuyPrmotion(7, Msg::MT_Err)), "BuyPromotionR index:7 openKey:'k'", "BuyPromotionA rlt:Success" + Part,
         "->rlt:Success" + Part + "; gold=0; gem=0"},
        {CALL(BuyPice(8)), "BuyModuleR idx:8",
         "BuyModuleA rlt:Success gold:1 pice{shipCfgId:1 piceCnt:1 piceType:MT_Armor}",
         "->1; gold=1; ArmorPices=6; ShopPiceList=[{id:8}]"},
        {CALL(BuyDailyPice(1, Msg::MT_Err)), "BuyDailyPiceR shipId:1",
         "BuyDailyPiceA rlt:Success gem:1 pice{capCfgId:2 piceCnt:1}", "->1; gem=1"},
        {CALL(BuyHolidayPrmotion(1, false)), "BuyHolidayPromotionR id:1 openKey:'k'",
         "BuyHolidayPromotionA rlt:Success" + Part + " token:4",
         "->rlt:Success" + Part + " token:4; gold=0; gem=0; rmbToken=4; TorpedoPices=2"},
        {CALL(ReceiveShopFreeAwards(true)), "ReceiveShopFreeAwardsR",
         "ReceiveShopFreeAwardsA rlt:Success gem:12 gold:90",
         "->1; gem=12; gold=90; Cards=[-1/0x2]; ShopFree={isReceived:true}"},
        {CALL(GetSeasonChangeInfo()), "SeasonChangeInfoR", "SeasonChangeInfoA curScore:3 seasonEndTime:9",
         "seasonEndTime=+9s"},
        {CALL(GetSeasonChangeInfo()), "SeasonChangeInfoR", "SeasonChangeInfoA curScore:3 addSeasconToken:2",
         "score=3; seasonToken=2; SeasonChangeInfo={curScore:3 addSeasconToken:2}"},
        {CALL(BuySeasonShopItem(1)), "BuySeasonShopItemR idx:1", "BuySeasonShopItemA seasonToken:3",
         "->seasonToken:3; seasonToken=3"},
    });
    // This row has a Check of its own because clearing PubIapInfo is a set-up that the rows above
    // do not share.
    Check({{CALL(GetCurToken()), "GetCurTokenR", "GetCurTokenA curRmbToken:1 hasChargeToken:2",
            "rmbToken=1; TopUpHasChargeToken=2"}},
          [] { PaymentSession::PubIapInfo.Clear(); });
}

// A refusal is not treated alike everywhere: BoughtGoodsA with Err leaves the gems as they were,
// while the refused BattlePassQuickLvUp still takes the score and the token balance from its
// answer.
TEST_F(EconomyRequests, Purchases) {
    // The set-up selects the VIP promotion, and BuyIapPrmotion, called with 0, is expected to send
    // index:-1 and to take the VIP time. The "unprepared" product sends no request at all and
    // returns 2. In the IAP promotions chestGold:3 only makes a card, while gold and gem, missing
    // from the answer, become 0. ReceiveAdExtraReward does not send its 500, and returns the 7 of
    // the answer without adding it to the gold.
    Check(
        {
            {CALL(BuyGem(2)), "BuyGemR id:2 openKey:'k'", "BuyGemA curRmbToken:1 gem:2", "rmbToken=1; gem=2"},
            {CALL(BuyGem(1, "o", "s")), "BoughtGoodsR orderCode:'o' signature:'s' payChanId:1",
             "BoughtGoodsA rlt:Err gem:2", "->2"},
            {CALL(BuyIapPrmotion(0, "", "")), "BuyIapPromotionR index:-1",
             "BuyIapPromotionA rlt:Success chestGold:3 vipRemainingTime:9",
             "->rlt:Success chestGold:3 vipRemainingTime:9; VipEndTime=+9s; Cards=[0/0x3]; gold=0; gem=0"},
            {CALL(BuyGoods4Morvane("pack")), "BuyGoods4MorvaneR productId:'pack' num:'1' openKey:'own'",
             "BuyGoods4MorvaneA rlt:Success token:'t'", "->1; orderToken=t"},
            {CALL(BuyGoods4Morvane("unprepared")), "", "BuyGoods4MorvaneA", "->2"},
            {CALL(BuyIapHolidayPrmotion(0, "", "", true)), "BuyIapHolidayPromotionR",
             "BuyIapHolidayPromotionA rlt:Success chestGold:3",
             "->rlt:Success chestGold:3; Cards=[0/0x3]; gold=0; gem=0"},
            {CALL(GetBattlePassInfo()), "GetBattlePassInfoR",
             "GetBattlePassInfoA receiveProgress:'1,0,2' seasonEndTime:9",
             "BPInfo={receiveProgress:'1,0,2' seasonEndTime:9}; BPEndTime=+9s; BPItemStates=[1 0 2]"},
            {CALL(BattlePassQuickLvUp(1)), "BattlePassQuickLvUpR index:1 openKey:'k'",
             "BattlePassQuickLvUpA rlt:Err_TokenNotEnough curScore:2 curRmbToken:3",
             "->6; BPInfo={curScore:2}; rmbToken=3"},
            {CALL(ReceiveAdGem(1)), "ReceiveAdGemR index:1", "ReceiveAdGemA adGemRemainingTimes:2",
             "->adGemRemainingTimes:2; adGemRemainingTimes=2"},
            {CALL(ReceiveAdExtraReward(500)), "ReceiveAdExtraRewardR", "ReceiveAdExtraRewardA curRewardGold:7", "->7"},
        },
        [] { GameData::CurIapPromotionIndex = GameData::VipPromotionIndex; });
}

TEST_F(EconomyRequests, Rankings) {
    // These limits are the stock when the answer has no shopRemainingNum, so the first row expects
    // [3 1]. With '3,0,5' the state follows the text, even though it has one entry more than the
    // table.
    UseTable(Config::season_shop(), "records{id:1 max_num:3} records{id:2 max_num:1}");
    // The weekly rewards are summed onto the balance, 10 + 10 + 20 = 40 gems. The set-up gives
    // leagueState 1 so that its fall to 0 can be seen: success and Err_NotExist both clear it, but
    // only success adds the 500 gold, and an answer without a result leaves it at 1. Only the
    // request for friends fills FriendRankList.
    Check(
        {
            {CALL(TotalRankMembers(false)), "TotalRankMembersR", "TotalRankMembersA players{id:2}",
             "->players{id:2}; SeasonShopState=[3 1]"},
            {CALL(TotalRankMembers(true)), "TotalRankMembersR isFriend:true",
             "TotalRankMembersA players{id:2} shopRemainingNum:'3,0,5'",
             "->players{id:2} shopRemainingNum:'3,0,5'; FriendRankList=[{id:2}]; SeasonShopState=[3 0 5]"},
            {CALL(WeeklyRankMembers()), "WeeklyRankMembersR", "WeeklyRankMembersA refreshTime:9",
             "->refreshTime:9; WeeklyRankRefreshTime=+9s"},
            {CALL(GetWeekRankReward()), "WeekRankRewardR",
             "WeekRankRewardA weekRankEnd:9 weekRankRewards{gem:10} weekRankRewards{gem:20}",
             "->weekRankEnd:9 weekRankRewards{gem:10} weekRankRewards{gem:20}; gem=40; WeeklyRankRefreshTime=+9s; "
             "WeeklyRankRewards=[{gem:10} {gem:20}]"},
            {CALL(PickLeagueChest()), "PickLeagueChestR", "PickLeagueChestA rlt:Success gold:500 seasonEnd:9",
             "->1; gold=600; Cards=[0/0x500]; leagueEnd=+9s; leagueState=0"},
            {CALL(PickLeagueChest()), "PickLeagueChestR", "PickLeagueChestA rlt:Err_NotExist gold:500",
             "->2; leagueState=0"},
            {CALL(PickLeagueChest()), "PickLeagueChestR", "PickLeagueChestA", "->0"},
        },
        [] { GameData::MyPlayerInfo->leagueState = 1; });
}

// In the text of a mail the first digit tells that it is read and the second that its reward is
// taken. Mail 2 stands at 01 in the rows that leave it alone.
TEST_F(EconomyRequests, Mail) {
    // Taking the reward of mail 1 adds 7 gold and gives 1:01. The id -1 stands for all mails: it
    // adds the same 7, as the reward of mail 2 is already taken, and marks mail 1 read as well.
    // Without ok:true no reward is paid, and an unknown id 9 returns 1 but changes nothing.
    // ReadFriendMail and DeleteEmail drop their mail even on an empty answer.
    Check({
        {CALL(MailRecords()), "MailRecordsR", "MailRecordsA mails{id:3 isRead:true}", "Mails=[3:10]"},
        {CALL(ReadMail(1)), "ReadMailR mailId:1", "ReadMailA ok:true", "->1; Mails=[1:10 2:01]"},
        {CALL(ReadFriendMail(1)), "ReadFriendMailR mailId:1", "ReadFriendMailA", "->0; FriendMails=[2:0]"},
        {CALL(DeleteEmail(2)), "DeleteEmailR id:2", "DeleteEmailA", "Mails=[1:00]"},
        {CALL(ReceveiMailReward(1)), "ReceveiMailRewardR mailId:1 openKey:'k'", "ReceveiMailRewardA ok:true",
         "->1; gold=107; Mails=[1:01 2:01]"},
        {CALL(ReceveiMailReward(-1)), "ReceveiMailRewardR mailId:-1 openKey:'k'", "ReceveiMailRewardA ok:true",
         "->1; gold=107; Mails=[1:11 2:01]"},
        {CALL(ReceveiMailReward(-1)), "ReceveiMailRewardR mailId:-1 openKey:'k'", "ReceveiMailRewardA", "->0"},
        {CALL(ReceveiMailReward(9)), "ReceveiMailRewardR mailId:9 openKey:'k'", "ReceveiMailRewardA ok:true", "->1"},
        {CALL(ReceveiFriendMailReward(-1)), "ReceveiFriendMailRewardR mailId:-1", "ReceveiFriendMailRewardA ok:true",
         "->1; gold=103; FriendMails=[2:0]; MyFriends=[2:0/1/[]]"},
    });
    // One mail with every kind of reward that this test covers. The second experience package,
    // with configId 4, lies beyond the three that the game counts.
    const std::string everyKind =
        "Mail id:1 rewards{rewardType:Gem num:1} rewards{rewardType:RmbToken num:2}"
        " rewards{rewardType:CrewToken num:3} rewards{rewardType:ShipSkinToken num:4}"
        " rewards{rewardType:ShipModulePice configId:1 piceType:MT_Horns num:5} rewards{rewardType:CaptainPice "
        "configId:2 num:6}"
        " rewards{rewardType:ShipExpPackage configId:3 num:7} rewards{rewardType:ShipExpPackage configId:4 num:7}"
        " rewards{rewardType:ShipSkin configId:3} rewards{rewardType:AvatarBorder configId:7} "
        "rewards{rewardType:AvatarBorder configId:1}";
    // Amounts add to what the player has: 10 + 1 gems, 5 + 6 pieces of captain 2, and 2 + 7 of the
    // third experience package, while package 4 leaves no trace. Pieces of type MT_Horns are
    // counted in RamPices.
    Check({{CALL(ReceveiMailReward(1)), "ReceveiMailRewardR mailId:1 openKey:'k'", "ReceveiMailRewardA ok:true",
            "->1; Mails=[1:01 2:01]; gem=11; rmbToken=2; crewToken=3; skinToken=4; RamPices=5; AllCaptains=[2:lv0/11]; "
            "ExpPackageNums=[2 2 9]; AllShipSkins=[3:{own:true isNew:true}]; region=ios::pic"}},
          [&] {
              // A known picture in the region shows that the border is put in front of it and
              // "pic" is kept, as in "ios::pic".
              GameData::MyPlayerInfo->region = "pic";
              // Only mail 1 is replaced, so mail 2 is still 2:01 in the outcome. The text goes
              // through Msg::Mail first, because Mails holds the game's own MyMail.
              GameData::Mails[1] = MyMail::ParseFrom(Common::UnpackMsg<Msg::Mail>(MessageServer::Payload(everyKind)));
          });
}

// Several answers here change state although they refuse. Err_ProccessErr still brings the gold
// balance, and Err_Received still marks the task or reward as received, so the game catches up
// with what the server has recorded.
TEST_F(EconomyRequests, Tasks) {
    // The nine entries of '1,0,1,x,,0,0,1,1' give seven states: "x" and the empty entry read as 0,
    // and the last two are dropped. Reward ids count from 1, so reward 3 sets the third state.
    // PickTaskChest(true) sets only tranningProgress and ignores lastTask, while with false
    // lastTask:5 becomes a time 5 seconds ago and the fifth state is set.
    Check({
        {CALL(RefreshTask()), "RefreshDailyTaskR",
         "RefreshDailyTaskA taskList{id:2} rewardRecievedState:'1,0,1,x,,0,0,1,1' nextRefreshTime:9 curSocre:1",
         "MyTaskList=[2:{id:2}]; TaskRewardStates=[1 0 1 0 0 0 0]; TaskRefreshTime=+9s; CurTaskScore=1"},
        {CALL(RefreshOneTask(1)), "RefreshOneTaskR id:1", "RefreshOneTaskA rlt:Success",
         "->rlt:Success; MyTaskList=[]"},
        {CALL(ReceiveTask(1)), "ReceiveTaskR id:1", "ReceiveTaskA rlt:Err_ProccessErr gold:1", "->3; gold=1"},
        {CALL(ReceiveDailyTask(1)), "ReceiveDailyTaskR id:1", "ReceiveDailyTaskA rlt:Err_Received curWeeklySocre:2",
         "->2; MyTaskList=[1:{isReceived:true}]; CurWeeklyTaskScore=2"},
        {CALL(ReceiveTaskReward(3)), "ReceiveDailyTaskRewardR rewardId:3",
         "ReceiveDailyTaskRewardA rlt:Err_Received curGold:1 curGem:2",
         "->2; gold=1; gem=2; TaskRewardStates=[0 0 1 0 0 0 0]"},
        {CALL(PickTaskChest(true)), "PickTaskChestR isNewFight:true", "PickTaskChestA rlt:Success lastTask:5",
         "->1; tranningProgress=4"},
        {CALL(PickTaskChest(false)), "PickTaskChestR", "PickTaskChestA rlt:Success lastTask:5",
         "->1; lastTask=-5s; TaskRewardStates=[0 0 0 0 1 0 0]"},
        {CALL(PickTaskWeeklyChest(8)), "PickTaskWeeklyChestR rewardId:8",
         "PickTaskWeeklyChestA rlt:Success rewardGem:1", "->1; gem=11; Cards=[-1/0x1]"},
        {CALL(GetAchievement()), "AchievementR", "AchievementA ach{achId:AT_Arena}", "Achs=[2:{achId:AT_Arena}]"},
        {CALL(AchievementFinish(Msg::AT_Team)), "AchievementFinishR achId:AT_Team",
         "AchievementFinishA gem:1 playerLv:2 playerExp:3", "->0; gem=1; lv=2; exp=3"},
    });
}

// A refused ReceiveSign leaves its pieces out but still takes the remaining tries and the next
// free time. The other sign-ins likewise take their index and time from an answer that returns 0.
TEST_F(EconomyRequests, Activities) {
    // A sign-in adds rewardGold:1 to 100 but takes gem:2 as the balance. An empty on-hook reward
    // adds nothing. The package states are turned round: '0,1,0,0' becomes [1 0 1], with the
    // fourth entry dropped, and '0' becomes [1 0 0], as places without an entry stay 0. Without
    // iosExclusivePackageType the iOS states are left alone. When the answer has no timeLimitsign
    // or newPlayerActive, their indexes become -1.
    Check({
        {CALL(ReceiveSign(true)), "ReceiveSignR",
         "ReceiveSignA success:true rewardGold:1 gem:2 rewardToken:3 signIndex:4" + Part,
         "->1; gold=101; gem=2; crewToken=3; signIndex=4; TorpedoPices=2; Cards=[3/1x2]"},
        {CALL(ReceiveSign(true)), "ReceiveSignR", "ReceiveSignA signRemainingTimes:1 nextFreeSignTime:9" + Part,
         "->0; signRemainingTimes=1; nextFreeSignTime=+9s"},
        {CALL(ReceiveNewSign(1)), "ReceiveNewSignR index:1", "ReceiveNewSignA newSignIndex:2 newSignNextTime:9",
         "->0; NewSignIndex=2; NewSignNextTime=+9s"},
        {CALL(ReceiveTimeLimitSign(1)), "ReceiveTimeLimitSignR index:1",
         "ReceiveTimeLimitSignA signIndex:2 signNextTime:9", "->0; TimeLimitSignIndex=2; TimeLimitSignNextTime=+9s"},
        {CALL(ReceiveNewPlayerScoreReward(1)), "ReceiveNewPlayerScoreRewardR index:1",
         "ReceiveNewPlayerScoreRewardA receiveIndex:2", "->receiveIndex:2; NewPlayerScoreReceiveIndex=2"},
        {CALL(GetKillSeaMonsterRewards()), "GetKillSeaMonsterRewardsR",
         "GetKillSeaMonsterRewardsA reward{num:2 itemType:Gem}", "->reward{num:2 itemType:Gem}; gem=12"},
        {CALL(ReceiveAdventureReward(1, false)), "ReceiveAdventureRewardR id:1",
         "ReceiveAdventureRewardA rlt:Success rewardGem:2" + Part, "->1; gem=12; TorpedoPices=2"},
        {CALL(GetOnHookReward()), "GetOnHookRewardsR",
         "GetOnHookRewardsA rewards{num:2 itemType:Gold} rewards{pices{piceCnt:1 capCfgId:2}} rewards{}",
         "->rewards{num:2 itemType:Gold} rewards{pices{piceCnt:1 capCfgId:2}} rewards{}; gold=102; "
         "AllCaptains=[2:lv0/6]"},
        {CALL(GetActiveInfo()), "GetActiveInfoR",
         "GetActiveInfoA iosExclusivePackageState:'0' androidExclusivePackageState:'0,1,0,0'",
         "AndroidSpState=[1 0 1]; TimeLimitSignIndex=-1; NewPlayerScoreReceiveIndex=-1"},
        {CALL(GetActiveInfo()), "GetActiveInfoR",
         "GetActiveInfoA iosExclusivePackageType:1 iosExclusivePackageState:'0' timeLimitsign{timeLimitSignIndex:2 "
         "timeLimitSignNextTime:9}"
         " topUpAcive{hasChargeToken:3 states:'1,0'} anniversaryActive{hasExchangeNum:'4,5'} "
         "newPlayerActive{receiveIndex:6}",
         "IosSpState=[1 0 0]; TimeLimitSignIndex=2; TimeLimitSignNextTime=+9s; TopUpHasChargeToken=3; "
         "TopUpHasReceivedState=[1 0]; AnniversaryHasExchangeNum=[4 5]; NewPlayerScoreReceiveIndex=6"},
        {CALL(GetBattleActiveInfo()), "GetBattleActiveInfoR",
         "GetBattleActiveInfoA nextClanBattleTime:1 clanBattleOverTime:2",
         "NextClanBattleActiveTime=+1s; ClanBattleActiveOverTime=+2s"},
    });
}

} // namespace
