/*
 * Checks the client's clan and friend requests from the call to the merged answer. A row gives the
 * call, the requests it must send, the answer the server has ready and the effects on the data,
 * where the entry after the arrow is the call's own result. MergeTest's Check restores the
 * starting data for each row, so amounts such as gold 100, gem 10 and armour pieces 5 are the base
 * for every comparison. A value that an answer sets to what it already was leaves no entry.
 */
#include "tests/net/support/MergeTest.h"

namespace {

using SocialRequests = MergeTest;

// Results are the plain numbers of the answer's rlt, and their meaning differs between messages:
// Success is 1 for CreateClanA, while QuickJoinClanA reports a successful join with the default 0
// and uses 1 for an error.
TEST_F(SocialRequests, ClanMembership) {
    // Asking for the player's own clan T also updates MyClan and fetches the packs; clan U only
    // replaces TempClan. The player in CreateClanA replaces the old one completely, so gold, which
    // the answer leaves out, falls from 100 to 0, while gem and nowShip are repeated to stay as
    // they were. A donation takes one armour piece, 5 to 4, but the refused one changes nothing,
    // although its answer carries exp:2.
    Check({
        {CALL(ClanData("T")), "ClanInfoR clanTag:'T' | ClanPackListR",
         "ClanInfoA clanData{tag:'T' name:'n' lv:4 members{id:1}}",
         "->clanData{tag:'T' name:'n' members{id:1} lv:4}; MyClan={tag:'T' name:'n' memberNum:1}; clanLv=4; "
         "members=[{id:1}]; ClanPackList=[]"},
        {CALL(ClanData("U")), "ClanInfoR clanTag:'U'", "ClanInfoA clanData{tag:'U'}",
         "->clanData{tag:'U'}; TempClan=U; members=[]"},
        {CALL(ClanData("T")), "ClanInfoR clanTag:'T'", "ClanInfoA", "->"},
        {CALL(SearchClan("n", 1, 2, 3, true)),
         "SearchClanR clanName:'n' minClanMemberNum:1 maxClanMemberNum:2 minClanScore:3 isRecommend:true",
         "SearchClanA clans{memberNum:1} clans{memberNum:3}", "Clans=[{memberNum:3} {memberNum:1}]"},
        {CALL(IGetPlayer4Clan(3)), "GetPlayer4ClanR playerId:3", "GetPlayer4ClanA player{id:3}",
         "members=[{id:1} {id:2} {id:3}]; MyClan={memberNum:3}"},
        {CALL(GetClanInviteList()), "ClanInviteListR clanTag:'T'", "ClanInviteListA applyPlayers{id:4}",
         "InvitePlayers=[{id:4}]"},
        {CALL(CreateClan("n", "r", "d", 1, 2, 3)),
         "CreateClanR name:'n' region:'r' condition:1 requireScoreIdx:2 description:'d' icon:3",
         "CreateClanA rlt:Success player{id:1 gem:10 nowShip:1 clanTag:'N'}", "->1; clanTag=N; gold=0"},
        {CALL(EidtClan("n", "r", 1, 2, "d", 3)),
         "EditClanR name:'n' region:'r' condition:1 requireScoreIdx:2 description:'d' icon:3",
         "EditClanA rlt:Err_Limited", "->2"},
        {CALL(QuickJoinClan()), "QuickJoinClanR | SearchClanMatchRoomR | ClanChatRecordsR",
         "QuickJoinClanA clanData{tag:'N' name:'n' icon:2}",
         "->0; clanTag=N; clanName=n; clanIcon=2; clanJob=1; joinClanTimes=1; clanActiveTime=+86400s; "
         "ClanMatchRooms=[]; "
         "ClanChats=[]; NewGuidMessageNum=1; NewGuidMessageTypes=[1 0 0]"},
        {CALL(QuickJoinClan()), "QuickJoinClanR", "QuickJoinClanA rlt:Err_No_Joinable_Clan", "->1"},
        {CALL(LeaveClan()), "LeaveClanR", "LeaveClanA rlt:Success", "->1; clanTag=; ClanChats=[]; MyClan=null"},
        {CALL(LeaveClan()), "LeaveClanR", "LeaveClanA rlt:Err_YouAreManager", "->2"},
        {CALL(GuildRename("n", "T")), "RenameGuildR tag:'T' name:'n'", "RenameGuildA rlt:Success gem:1",
         "->1; clanName=n; gem=1; MyClan={name:'n' memberNum:2}"},
        {CALL(Donate(5)), "DonateR chatId:5", "DonateA rlt:Success contribution:1 exp:2 donateCd:9",
         "->1; ArmorPices=4; clanToken=1; exp=2; CanDonate=+9s"},
        {CALL(Donate(5)), "DonateR chatId:5", "DonateA rlt:Err_NotHas exp:2", "->3"},
    });
}

TEST_F(SocialRequests, ClanEconomyAndBoss) {
    // Balances in an answer are taken over even when rlt reports an error, as with NotLeader_Err
    // and NotEnoughFund_Err, and a negative fund is stored as it comes. The field curClanToken has
    // two targets: Contribution writes it to the player's clanToken, the two exchanges to the
    // token of TempClan. The second PickAllClanPack returns gem 10, the starting amount, so
    // nothing but the result shows. The key 'k' comes from the PubIapInfo that MergeTest sets up.
    Check({
        {CALL(BuyClanShopItem(1)), "BuyClanShopItemR cfgId:1", "BuyClanShopItemA clanToken:2",
         "->clanToken:2; clanToken=2"},
        {CALL(RefreshClanShop()), "RefreshClanShopManuallyR", "RefreshClanShopManuallyA curFund:-3", "->0; fund=-3"},
        {CALL(Contribution(1)), "ContributionR openKey:'k' type:1", "ContributionA curClanToken:1 curFund:2",
         "->0; clanToken=1; fund=2"},
        {CALL(BuyClanPack(1)), "SendClanPackR openKey:'k' packCfgId:1", "SendClanPackA curGem:1 curRmbToken:2",
         "->0; gem=1; rmbToken=2"},
        {CALL(PickOneClanPack(1)), "PickOneClanPackR packId:1", "PickOneClanPackA rlt:Success curGem:1", "->1; gem=1"},
        {CALL(PickAllClanPack()), "PickAllClanPackR", "PickAllClanPackA rlt:HasReceived_Err curGem:1",
         "->2; gem=1; ClanPackList=[]"},
        {CALL(PickAllClanPack()), "PickAllClanPackR", "PickAllClanPackA curGem:10", "->0"},
        {CALL(ClanSign()), "ClanDailySignR", "ClanDailySignA curContributeScore:1 curPrestige:2",
         "->0; clanToken=1; prestige=2"},
        {CALL(SendClanWelfare()), "SendClanWelfareR", "SendClanWelfareA rlt:NotLeader_Err curPrestige:2",
         "->2; prestige=2"},
        {CALL(ClanLvUp()), "ClanLvUpR", "ClanLvUpA curToken:1 curfund:2", "->0; token=1; fund=2"},
        {CALL(ExchangeClanToken(1)), "ExchangeClanTokenR openKey:'k' num:1",
         "ExchangeClanTokenA curClanToken:1 curRmbToken:2", "->0; token=1; rmbToken=2"},
        {CALL(ExchangeClanPrestige(1)), "ExchangeClanPrestigeR costToken:1",
         "ExchangeClanPrestigeA curClanToken:1 curPrestige:2", "->0; token=1; prestige=2"},
        {CALL(ReceiveClanWelfare()), "ReceiveClanWelfareR", "ReceiveClanWelfareA curGold:1", "->0; gold=1"},
        {CALL(ReceiveClanBossReward()), "ReceiveClanBossRewardR", "ReceiveClanBossRewardA curGem:1", "gem=1"},
        {CALL(GetClanBossInfo()), "GetClanBossInfoR", "GetClanBossInfoA nextBossRefresh:9 rlt:Err_NotClan",
         "->nextBossRefresh:9 rlt:Err_NotClan; clanTag=; clanBossNextRefreshTime=+9s"},
        {CALL(IChallengeBoss()), "ChallengeBossR",
         "ChallengeBossA bossCurHp:1 bossMaxHp:2 bossCannonDamage:3 bossoTorpedoDamage:4",
         "->0; BossCurHP=1; BossMaxHP=2; BossCannonDamage=3; BossTorpedoDamage=4"},
        {CALL(ResetClanBoss(1)), "ResetClanBossR openKey:'k' method:1",
         "ResetClanBossA rlt:NotEnoughFund_Err curFund:4 curToken:5", "->2; fund=4; rmbToken=5"},
    });
    // TempClan can hold a clan that the player is only looking at. With a foreign tag the player's
    // clanToken still changes, but the prestige must not be written to that clan.
    Check(
        {{CALL(ClanSign()), "ClanDailySignR", "ClanDailySignA curContributeScore:1 curPrestige:2", "->0; clanToken=1"}},
        [] { GameData::TempClan->set_tag("another clan"); });
}

TEST_F(SocialRequests, FriendsAndRooms) {
    // An id of -1 marks friend 2 without naming it, and success for the unknown friend 9 changes
    // no data. The found rooms replace room 6: room 1 has no playersStatus and is left out, while
    // room 2 has one status for two players, so only player 3 gets a state. The room id in the
    // battle talk comes from the preparation below, not from the call.
    Check(
        {
            {CALL(GetFriendsList("a,")), "GetFriendsListR yiriIds:'a,'", "GetFriendsListA friends{id:3 chats{id:8}}",
             "MyFriends=[3:0/0/[8]]"},
            {CALL(SendGold(-1)), "SendGoldR id:-1", "SendGoldA ok:true", "->1; MyFriends=[2:0/1/[]]"},
            {CALL(SendGold(2)), "SendGoldR id:2", "SendGoldA", "->0"},
            {CALL(SendGold(9)), "SendGoldR id:9", "SendGoldA ok:true", "->1"},
            {CALL(GetWorldChatList()), "WorldChatListR", "WorldChatListA chats{id:1 msg:'hi'}", "WorldChats=[1:hi]"},
            {CALL(GetInvitedList()), "InvitedListR", "InvitedListA inviteInfos{clanTag:'U'}",
             "InviteList=[{clanTag:'U'}]"},
            {CALL(SearchClanMatchRoom()), "SearchClanMatchRoomR",
             "SearchClanMatchRoomA rooms{roomId:1 players{id:2}} rooms{roomId:2 players{id:3} players{id:4} "
             "playersStatus:'2'}",
             "ClanMatchRooms=[2:[{id:3} {id:4}][3:2]]"},
            {CALL(JoinClanMatchRoom(6)), "JoinClanMatchRoomR roomId:6", "JoinClanMatchRoomA rlt:Err_Full", "->1"},
            {CALL(ClanBattleTalk("hi")), "ClanBattleChatTalkR msg:'hi' roomId:6", "ClanBattleChatTalkA", ""},
        },
        [] { GameData::ClanMatchRoomId = 6; });
}

} // namespace
