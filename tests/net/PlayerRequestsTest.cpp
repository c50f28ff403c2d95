/*
 * Checks what the main client's requests send and what their answers do to the player's data. Most
 * tests give Check a table whose rows hold the call, the request the server must see, its answer,
 * and the resulting changes, where "->" marks the returned value. Only differences are listed, so
 * a value that the answer merely repeats does not appear. Each row starts again from the same
 * player data, so rows do not build on one another. Time spans in an answer turn into moments
 * relative to now, such as +5s.
 */
#include "config/CfgMgr.h"
#include "config/TableFile.h"
#include "tests/net/support/MergeTest.h"

namespace {

using PlayerRequests = MergeTest;

// ChannelValid stores the other account's name if isOther is set, and otherwise the login type and
// id. GetPlayerInfo ends without a result when the answer carries no player.
TEST_F(PlayerRequests, Login) {
    // The comma lists of PlayerInfoA are read in different ways. In guideSteps the x of '3,x,4' is
    // skipped, giving [3 4]. In expPackageNums the ? becomes 0, giving [1 0 3], so that later
    // packages keep their position. crewOpenState '3,2' is filled up to [3 2 0]. lastDaily:60 lies
    // 60 seconds back, but donateCd:30 lies 30 seconds ahead.
    Check({
        {CALL(CheckQueuing(1)), "QueuingR PlayerID:1", "QueuingA Second:5", "->5"},
        {CALL(GetSetting()), "SettingR", "SettingA MatchSec:9", "MatchSec=9"},
        {CALL(ChannelBind("Logout", "")), "ChannelBindR channelType:'Logout'", "ChannelBindA", ""},
        {CALL(ChannelValid("GP", "x")), "ChannelValidR channelType:'GP' channelToken:'x'",
         "ChannelValidA isOther:true name:'Bob'", "IsOtherAccount=1; OtherAccountName=Bob"},
        {CALL(ChannelValid("GP", "")), "ChannelValidR channelType:'GP'", "ChannelValidA", "LoginType=1; LoginId=store"},
        {CALL(GetPlayerInfo()), "PlayerInfoR ver:'126'",
         "PlayerInfoA guideSteps:'3,x,4' player{id:1 gold:5 gem:10 nowShip:1 clanTag:'T' lastDaily:60 donateCd:30"
         " crewOpenState:'3,2' expPackageNums:'1,?,3' weekRankEnd:9 crewForms{name:'f'}}",
         "gold=5; lastDaily=-60s; CanDonate=+30s; crewOpenState=[3 2 0]; GuidSteps=[3 4]; ExpPackageNums=[1 0 3]; "
         "WeeklyRankRefreshTime=+9s; CrewFormList=[{name:'f'}]; ExtraChest=null"},
        {CALL(GetPlayerInfo()), "PlayerInfoR ver:'126'", "PlayerInfoA", "ended without a result"},
    });
}

// The lists in a TableA run in parallel. The good donate table follows an unknown name and a
// damaged payload, so its version arrives only if neither stops the rest.
TEST_F(PlayerRequests, TablesAreTakenOneByOne) {
    Config::donate donate;
    donate.add_records()->set_id(1);
    // Needs more than 32 bits, so a version narrowed on the way would not compare equal.
    donate.set_version(9'000'000'000'000);
    Msg::TableA answer;
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"no_such_table", "x"},
                                      {"ships", "damaged"},
                                      {"donate", TableFile::Encode(donate)}}) {
        answer.add_rlts(Msg::TableA::NeedUpdate);
        answer.add_tablenames(name);
        answer.add_bytedatas(bytes);
    }
    answer.add_rlts(Msg::TableA::NoTable);
    answer.add_tablenames("arena");
    // This last result has neither name nor bytes: there are now 5 results, 4 names and 3
    // payloads, so a result's position may lie past the end of the other lists.
    answer.add_rlts(Msg::TableA::NeedUpdate);
    server.Answers[Msg::TheTableA] = Common::PackMsg(answer);
    Run(Main().UpdateTable());
    EXPECT_EQ(CfgMgr::GetTableVersion("donate"), donate.version());
    EXPECT_EQ(TimesLogged("没有指定表：arena"), 1);
    EXPECT_THAT(server.Requests.at(0), testing::HasSubstr("'languages_Chinese'"));
    EXPECT_THAT(server.Requests.at(0), testing::Not(testing::HasSubstr("'languages_English'")));
}

TEST_F(PlayerRequests, Profile) {
    // The function after the rows sets IsGuide afresh for each row, so both CompleteGuide rows
    // report it cleared. Step 1 joins GuidSteps only with Ok:true. Rename stores the name and
    // gem:4 on Success, but nothing on Err_Repeated.
    Check(
        {
            {CALL(Rename("N", "R")), "RenameR name:'N' region:'R'", "RenameA rlt:Success gem:4",
             "->1; name=N; region=R; renameTimes=1; gem=4; members=[{id:1 name:'N'} {id:2}]"},
            {CALL(Rename("N", "")), "RenameR name:'N'", "RenameA rlt:Err_Repeated gem:4", "->5"},
            {CALL(ChangeGuide(3)), "ChangeGuideR guide:3", "ChangeGuideA", "guide=3"},
            {CALL(CompleteGuide(1)), "CompleteGuideR GuideId:1", "CompleteGuideA Ok:true",
             "->1; GuidSteps=[2 1]; IsGuide=0"},
            {CALL(CompleteGuide(1)), "CompleteGuideR GuideId:1", "CompleteGuideA", "->0; IsGuide=0"},
            {CALL(GoToRate(true)), "ToRateR toRate:true", "ToRateA nextRateWinCnt:8", "nextRateWinCnt=8"},
            {CALL(Questionnaire()), "QuestionnaireR", "QuestionnaireA questionnaireUrl:'u'", "->0; QuestionnaireUrl=u"},
        },
        [] { GameData::IsGuide = true; });
}

TEST_F(PlayerRequests, Matches) {
    const std::string entry = " pvpHost:'h' pvpPort:1 mode:2 mapId:3 roomId:4";
    const std::string stored = "PVPServerHost=h; PVPServerPort=1; Mode=2; MapID=3; RoomID=4";
    // InBattle returns 1 and sends a player action for the full entry, while a lone roomId:13 or
    // mode:5 is stored although the result is 0. StartActiveMatch does not store the entry on
    // Err_HasOver. GetActiveMatchRankClans takes a position in the match list, so 0 is sent as
    // MatchId:9.
    Check({
        {CALL(JoinMatch(2)), "JoinMatchR mode:2", "JoinMatchA needGuide:true" + entry, stored + "; IsModeGuide=1"},
        {CALL(JoinTrainingMatch()), "JoinNewFightMatchR", "JoinNewFightMatchA" + entry, stored},
        {CALL(InBattle()), "InBattleR | TriggerPlayerActionR playerActionId:3", "InBattleA" + entry,
         stored + "; ->1; IsReconnectBattle=1"},
        {CALL(InBattle()), "InBattleR", "InBattleA roomId:13", "->0; RoomID=13"},
        {CALL(InBattle()), "InBattleR", "InBattleA mode:5", "->0; Mode=5"},
        {CALL(BeginTraining(1, 2)), "BeginTrainingR shipId:1 captainId:2", "BeginTrainingA" + entry,
         stored + "; IsTraning2=1"},
        {CALL(StartActiveMatch(1, "2", "3")), "StartActiveMatchR matchType:1 shipIds:'2' captainIds:'3'",
         "StartActiveMatchA rlt:Success" + entry, stored + "; ->1"},
        {CALL(StartActiveMatch(0, "", "")), "StartActiveMatchR", "StartActiveMatchA rlt:Err_HasOver" + entry, "->2"},
        {CALL(ActiveMatchList()), "ActiveMatchListR", "ActiveMatchListA matchList{shipIds:'1,'} matchList{matchId:2}",
         "ActiveMatchList=[2/0/0]"},
        {CALL(ReceiveActiveMatchReward(9)), "ReceiveActiveMatchRewardR matchId:9",
         "ReceiveActiveMatchRewardA rlt:Success curGem:1 curGold:2", "->1; gem=1; gold=2"},
        {CALL(ReceiveActiveMatchReward(0)), "ReceiveActiveMatchRewardR", "ReceiveActiveMatchRewardA rlt:Err_OverTime",
         "->2"},
        {CALL(GetActiveMatchRankClans(0)), "ActiveMatchRankClansR MatchId:9",
         "ActiveMatchRankClansA selfInfo{weekScore:7 rank:4}", "->selfInfo{weekScore:7 rank:4}"},
    });
}

TEST_F(PlayerRequests, AnEventRankingFindsItsMatchAfterTheListHasChanged) {
    const auto asked = MakeShared<MyActiveMatchInfo>(MyActiveMatchInfo{.matchId = 9});
    const auto other = MakeShared<MyActiveMatchInfo>(MyActiveMatchInfo{.matchId = 8});
    GameData::ActiveMatchList = {asked};
    server.Answer("ActiveMatchRankA selfInfo{rank:2 weekScore:30}");
    const TaskHandle ranking = Start(Main().GetActiveMatchRank(0));
    // Position 0 now holds match 8. The answer must still reach match 9, so the request has to
    // hold on to its match and not look up the position again.
    GameData::ActiveMatchList = {other, asked};
    Finish(ranking);
    EXPECT_EQ(std::tuple(asked->selfRank, asked->selfPoint, other->selfRank), std::tuple(2, 30, 0));
}

// PveReborn updates gem to 7 even though it failed. GetPveInfo sets eleven zeros in
// PveRewardReceiveIndex when the answer has no rewards.
TEST_F(PlayerRequests, Chapters) {
    Check({
        {CALL(GetPveInfo()), "GetPveInfoR", "GetPveInfoA nextCanPlayFinalTime:5",
         "PveInfo={nextCanPlayFinalTime:5}; PveNextCanPlayFinalTime=+5s; PveRewardReceiveIndex=[0 0 0 0 0 0 0 0 0 0 "
         "0]"},
        {CALL(StartPveBattle(1, 2)), "StartPveBattleR shipCfgId:1 curHp:2", "StartPveBattleA nextCanPlayFinalTime:5",
         "->nextCanPlayFinalTime:5; PveNextCanPlayFinalTime=+5s"},
        {CALL(FinishPveBattle(true, 1, 2, 3, 4)),
         "FinishPveBattleR isWin:true curHp:1 shipCfgId:2 curIndex:3 remainingTime:4", "FinishPveBattleA buffIds:3",
         "->buffIds:3"},
        {CALL(PveReborn(1)), "PveRebornR rebornType:1", "PveRebornA rlt:NotEnoughGem_Err curGem:7", "->2; gem=7"},
    });
}

// BuildShip stores ship, gold, level and experience even with Err_NotEnoughGold. A gold missing
// from UpgradeShipA counts as 0, and its ship 9 leaves no trace. ChangeMyShip(1) also makes that
// ship's captain 2 the current one.
TEST_F(PlayerRequests, Ships) {
    // CostExpPacakge starts from [2 2 2]. Success with package 2 takes one away, giving [2 1 2].
    // Err_NoPackage sets the count of package 3 to 0. Package 4 is past the end and changes
    // nothing.
    Check({
        {CALL(GetAllShips()), "AllShipsR", "AllShipsA ships{cfgId:1 lv:3 armorPices:5 HornsPices:4 NowCaptain:2}",
         "Lv=3; RamPices=4"},
        {CALL(UpgradeShip(1)), "UpgradeShipR shipCfgId:1", "UpgradeShipA rlt:Success ship{cfgId:9}", "->1; gold=0"},
        {CALL(BuildShip(1)), "BuildShipR shipCfgId:1",
         "BuildShipA rlt:Err_NotEnoughGold ship{cfgId:1 NowCaptain:2} gold:1 playerLv:2 playerExp:3",
         "->5; ArmorPices=0; gold=1; lv=2; exp=3"},
        {CALL(UpgradeModule(1, Msg::MT_Horns)), "UpgradeModuleR shipCfgId:1 module:MT_Horns", "UpgradeModuleA gold:1",
         "->0; gold=1"},
        {CALL(UseThisShip(2)), "UseThisShipR shipCfgId:2", "UseThisShipA rlt:Err_NotBuilded", "->3"},
        {CALL(ChangeMyShip(1)), "ChangeShipR shipId:1", "ChangeShipA ok:true", "nowCaptain=2"},
        {CALL(ChangeMyShip(7)), "ChangeShipR shipId:7", "ChangeShipA ok:true", "nowShip=7"},
        {CALL(CostExpPacakge(2, 1)), "CostExpPackageR packageId:2 shipId:1",
         "CostExpPackageA rlt:Success nowLv:2 nowExp:3", "->1; Lv=2; Exp=3; ExpPackageNums=[2 1 2]"},
        {CALL(CostExpPacakge(3, 0)), "CostExpPackageR packageId:3", "CostExpPackageA rlt:Err_NoPackage",
         "->2; ExpPackageNums=[2 2 0]"},
        {CALL(CostExpPacakge(4, 0)), "CostExpPackageR packageId:4", "CostExpPackageA rlt:Success", "->1"},
    });
}

// AllCaptainsA adds to the captains already held, so 2 stays beside 3, while an empty GetCrewInfoA
// clears the crew. ChangeCaptain4Ship sets nowCaptain too because ship 1 is the current one.
TEST_F(PlayerRequests, CaptainsAndCrew) {
    // On Success, RecruitCrew counts each crew listed as one more: crew 4 goes from 1 to 2, and
    // crew 5 enters with 1 and becomes 2 at its second mention. Form indexes start at 1, so
    // Index:1 replaces the only form and Index:9 is ignored. OpenCrewPosByGem(11) updates
    // crewOpenState despite Err_HasOpen.
    Check({
        {CALL(GetAllCaptains()), "AllCaptainsR", "AllCaptainsA captains{cfgId:3}",
         "->captains{cfgId:3}; AllCaptains=[2:lv0/5 3:lv0/0]"},
        {CALL(HireCaptain(2)), "HireCaptainR captainCfgId:2", "HireCaptainA rlt:Err_Hired captain{cfgId:2 lv:1} gold:1",
         "->3; AllCaptains=[2:lv1/0]; gold=1"},
        {CALL(UpgradeCaptain(2)), "UpgradeCaptainR captainCfgId:2", "UpgradeCaptainA rlt:Success gold:1",
         "->1; gold=1"},
        {CALL(ChangeCaptain4Ship(1, 3)), "ChangeCaptain4ShipR shipId:1 captainCfgId:3", "ChangeCaptain4ShipA ok:true",
         "CaptainId=3; nowCaptain=3"},
        {CALL(ChangeMyCaptain(3)), "ChangeCaptainR captainId:3", "ChangeCaptainA", ""},
        {CALL(GetCrewInfo()), "GetCrewInfoR", "GetCrewInfoA", "CrewList=[]"},
        {CALL(RecruitCrew(2)), "RecruitCrewR recruitType:2",
         "RecruitCrewA rlt:Success crews{id:4} crews{id:5 ownNum:1} crews{id:5}",
         "->rlt:Success crews{id:4} crews{id:5 ownNum:1} crews{id:5}; crewGoldRecruitTimes=5; gold=0; gem=0; "
         "CrewList=[4:{ownNum:2} 5:{id:5 ownNum:2}]"},
        {CALL(RecruitCrew(5)), "RecruitCrewR recruitType:5", "RecruitCrewA gem:10 gold:100 crewGemFreeRemainingTime:6",
         "->gem:10 gold:100 crewGemFreeRemainingTime:6; crewFreeTime4Gem=+6s"},
        {CALL(RecruitCrewByToken(4)), "RecruitCrewByTokenR crewId:4",
         "RecruitCrewByTokenA rlt:Err_NotEnough crewToken:3", "->2; crewToken=3"},
        {CALL(ChangeCrewFormName(1, "n")), "ChangeCrewFormNameR crewFormIndex:1 name:'n'",
         "ChangeCrewFormNameA rlt:Success", "->1; CrewFormList=[{name:'n'}]"},
        {CALL(ChangeCrewForm4Ship(1, 2)), "ChangeCrewForm4ShipR shipId:1 crewFormIndex:2",
         "ChangeCrewForm4ShipA ok:true", "->1; CrewFromIndex=2"},
        {CALL(DismissAllCrew({Common::UnpackMsg<Msg::Crew>(MessageServer::Payload("Crew id:4 ownNum:1"))})),
         "DismissAllCrewR crews{id:4 ownNum:1}", "DismissAllCrewA rlt:Success crewToken:2",
         "->rlt:Success crewToken:2; CrewList=[]; crewToken=2"},
        {CALL(DismissOneCrew(4, 0, 0)), "DismissOneCrewR crewId:4",
         "DismissOneCrewA rlt:Success crewToken:2 changedForms{Index:1 formStr:'0'} changedForms{Index:9}",
         "->rlt:Success crewToken:2 changedForms{Index:1 formStr:'0'} changedForms{Index:9}; CrewList=[]; crewToken=2; "
         "CrewFormList=[{formStr:'0'}]"},
        {CALL(OpenCrewPosByGem(11)), "OpenCrewPosByGemR index:11", "OpenCrewPosByGemA rlt:Err_HasOpen gem:1",
         "->3; gem=1; crewOpenState=[2 2 1]"},
        {CALL(OpenCrewPosByGem(31)), "OpenCrewPosByGemR index:31", "OpenCrewPosByGemA rlt:Success gem:10", "->1"},
    });
}

// Some failures still update the data: Err_HasOwn marks skin 3 as owned, and Err_TokenNotEnough
// sets skinToken. A gem missing from UseCoatingA is stored as 0.
TEST_F(PlayerRequests, SkinsAndParts) {
    // SellShipParts empties ArmorPices and returns the new token count, but an empty
    // SellCaptainPartsA leaves the parts alone and returns 0. ExchangeShipPartsA carries no number
    // of parts, so CannonPices=3 comes from the request.
    Check({
        {CALL(GetAllShipSkins()), "AllShipSkinsR", "AllShipSkinsA shipSkins{cfgId:4}", "AllShipSkins=[4:{cfgId:4}]"},
        {CALL(BuyShipSkin(3)), "BuyShipSkinR skinId:3 openKey:'k'", "BuyShipSkinA rlt:Err_HasOwn curRmbToken:2",
         "->2; rmbToken=2; AllShipSkins=[3:{own:true}]"},
        {CALL(ExchangeShipSkin(3)), "ExchangeSkinR skinId:3", "ExchangeSkinA rlt:Err_TokenNotEnough curToken:2",
         "->2; skinToken=2"},
        {CALL(UseCoating(2, 1)), "UseCoatingR coatingId:2 shipId:1", "UseCoatingA success:true overTime:60",
         "->1; gem=0; CoatingId=2; CoatingOverTime=+60s"},
        {CALL(SellShipParts(1)), "SellShipPartsR shipCfgId:1", "SellShipPartsA shipPartsToken:9",
         "->9; ArmorPices=0; shipPartsToken=9"},
        {CALL(SellCaptainParts(2)), "SellCaptainPartsR captainCfgId:2", "SellCaptainPartsA", "->0"},
        {CALL(ExchangeShipParts(1, Msg::MT_Cannon, 3)), "ExchangeShipPartsR shipCfgId:1 piceType:MT_Cannon num:3",
         "ExchangeShipPartsA rlt:Success curShipPartsToken:1", "->1; CannonPices=3; shipPartsToken=1"},
        {CALL(ExchangeCaptainParts(2, 3)), "ExchangeCaptainPartsR captainCfgId:2 num:3",
         "ExchangeCaptainPartsA rlt:Err_NotEnoughToken curCaptainPartsToken:1", "->2"},
    });
}

} // namespace
