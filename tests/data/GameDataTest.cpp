/*
 * Checks the rules by which the player's data are stored, read back and turned into texts, badges
 * and rewards. Most of the model is static state, so a test sets the fields that a rule looks at,
 * calls the rule and reads the result or the changed fields. Read builds server messages from
 * protobuf text, UseTable puts test rows in place of a whole config table, and the rig moves the
 * date where a rule depends on the day. The fixture sets up the main state and a player before
 * each test and closes the tables after it, because both are shared by the whole process.
 */
#include "data/GameData.h"
#include "config/CfgMgr.h"
#include "config/TableFile.h"
#include "data/PassProgress.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "data/account/Account.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/os/Device.h"
#include "tests/rig/Rig.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

using testing::ElementsAre;

namespace {

// A misspelt field makes the parser fail, and with it the test, so it cannot pass unseen as a
// default value.
template <class Message>
Message Read(const std::string& fields) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &message));
    return message;
}

template <class Table>
void UseTable(const std::string& rows) {
    // The version is set far ahead because a table older than the built-in one would be stored
    // without serving. The save replaces the whole table, so a test sees just the rows that it
    // wrote.
    CfgMgr::SaveTable(Table::descriptor()->name(), TableFile::Encode(Read<Table>(rows + " version:9000000000000")));
}

class Model : public testing::Test {
protected:
    Model() {
        GameData::InitMain();
        // The id 7 turns up again in the names of stored settings, and score and crew start out
        // empty.
        GameData::MyPlayerInfo = MakeShared<MyPlayer>(MyPlayer{.id = 7, .nowShip = 1});
    }

    ~Model() override { CfgMgr::Close(); }

    // As a member it is built before the constructor's body calls InitMain, and it goes only after
    // the destructor has closed the tables.
    Rig rig{{.Headless = true}};
};

TEST_F(Model, SettingsComeFromAFileAndThenTheEnvironment) {
    const std::filesystem::path file = Device::DataFolder() / "game.conf";
    // The file mixes good lines with bad ones: a port that is no number leaves the setting at
    // 20007, and a line without an equals sign is passed over. Neither stops the lines that
    // follow.
    Files::Write(file,
                 "# ports\nMainServerPort = 1\nUpdateServerPort=x\nnonsense\nUpdateServerHost = far\nShowVip = true\n");
    setenv("SKARNELL_MAIN_SERVER_PORT", "2", 1);
    GameConfig::Load(file);
    // The file said 1 and the environment 2, and the environment wins.
    EXPECT_EQ(GameConfig::MainServerPort, 2);
    EXPECT_EQ(GameConfig::UpdateServerPort, 20007);
    // The file names only the update host, and the main host takes it over.
    EXPECT_EQ(GameConfig::MainServerHost, "far");
    EXPECT_TRUE(GameConfig::ShowVip);
    // A name that does not exist throws when it is set directly, unlike a bad line in the file.
    EXPECT_THROW(GameConfig::Set("NoSuchSetting", "1"), FormatError);
}

TEST_F(Model, DeviceSettingsOutliveARestartButTheLanguageDoesNot) {
    GameData::ControlMode = 2;
    GameData::BadNetTips = false;
    GameData::Language = "English";
    GameData::SaveData();
    GameData::SetReceiveEmoji(false);
    GameData::ChatIgnoreType = 2;
    GameData::ChatIgnoreCountries = {"CN", "US"};
    GameData::SaveChatIgnore();

    // The values in memory are changed first, so that only the reopened file can bring the saved
    // ones back.
    GameData::ControlMode = 0;
    GameData::BadNetTips = true;
    StoredSettings::Open(Device::DataFolder() / "settings.json");
    GameData::Init();
    GameData::InitMain();
    GameData::LoadChatIgnore();
    EXPECT_EQ(GameData::ControlMode, 2);
    EXPECT_FALSE(GameData::BadNetTips);
    EXPECT_FALSE(GameData::ReceiveEmoji());
    EXPECT_EQ(GameData::Language, "Chinese");
    EXPECT_EQ(GameData::LoginType, -1);
    // The type comes first, then a semicolon and the countries with commas between them.
    EXPECT_EQ(StoredSettings::GetString("chat_ignore"), "2;CN,US");
    EXPECT_THAT(GameData::ChatIgnoreCountries, ElementsAre("CN", "US"));
}

TEST_F(Model, FlagsBelongToOnePlayerOrToOneDay) {
    GameData::SaveExit(true);
    GameData::SaveGuideBattle(2);
    // The player's id ends the key, which is why player 8 finds no mark below.
    EXPECT_EQ(StoredSettings::GetInt("guide3_battle7"), 1);
    EXPECT_EQ(GameData::LoadGuideBattle(4), 0);
    EXPECT_TRUE(GameData::LoadExit());
    GameData::MyPlayerInfo->id = 8;
    EXPECT_EQ(GameData::LoadGuideBattle(2), 0);
    // Without a player there is no key to read, and the answer is false instead of a failure.
    GameData::MyPlayerInfo = nullptr;
    EXPECT_FALSE(GameData::LoadExit());

    // The mark is the day of the year, and 2024 is a leap year, so its last day is 366. The late
    // local hour would show a day that was reckoned in another time zone.
    GameData::ShopRefreshTime = DateTime::FromLocal({2024, 12, 31, 23});
    EXPECT_TRUE(GameData::HasUnseenShop());
    GameData::SaveShopRefreshDay();
    EXPECT_EQ(GameData::ReadShopRefreshDay(), 366);

    GameData::SaveChannelSignTime();
    EXPECT_FALSE(GameData::NewChannelSignTime());
    rig.MoveDate(86'400);
    EXPECT_TRUE(GameData::NewChannelSignTime());
}

TEST_F(Model, ReadMarksCountOnlyWhatCameAfterThem) {
    for (int id = 1; id <= 100; ++id) {
        GameData::ClanChats[id] = MakeShared<MyClanChat>();
    }
    GameData::LoadNewGuildMessageNum();
    // There are 100 unread messages, but the count stops at 99.
    EXPECT_EQ(GameData::GetNewGuildMessageNum(), 99);
    GameData::SaveGuildMessageLooked();
    GameData::ClanChats[101] = MakeShared<MyClanChat>(MyClanChat{.msgType = Msg::CCT_Request});
    GameData::LoadNewGuildMessageNum();
    // The mark stands behind message 100, so only 101 counts, and its kind sets the second of the
    // three flags.
    EXPECT_EQ(GameData::GetNewGuildMessageNum(), 1);
    EXPECT_THAT(GameData::NewGuidMessageTypes, ElementsAre(false, true, false));

    GameData::Mails[12] = MyMail::ParseFrom(Read<Msg::Mail>("id:12"));
    GameData::SaveMailLooked(false);
    EXPECT_TRUE(MyMail::ParseFrom(Read<Msg::Mail>("id:12"))->isLooked);
    // Marking mail 12 says nothing of mail 1, so mails are not marked up to a highest id. The
    // second argument keeps two separate sets of marks.
    EXPECT_FALSE(GameData::LoadMailLooked(1, false));
    EXPECT_FALSE(GameData::LoadMailLooked(12, true));

    GameData::WorldChats[1] = MakeShared<MyWorldChat>();
    GameData::MyFriends[2] = MyFriend::ParseFrom(Read<Msg::Friend>("chats{id:-2}"));
    GameData::MyFriends[3] = MyFriend::ParseFrom(Read<Msg::Friend>("chats{id:5} chats{id:6}"));
    GameData::SaveFriendMessageLooked(2);
    GameData::LoadFriendMessageState();
    GameData::LoadWorldMessageState();
    // Friend 3 has two unread chats and is listed once; friend 2 was marked as read and is left
    // out.
    EXPECT_THAT(GameData::NewFriendMessage, ElementsAre(3));
    EXPECT_TRUE(GameData::HasNewWorldMessage);
    GameData::SaveWorldMessageLooked();
    GameData::LoadWorldMessageState();
    EXPECT_FALSE(GameData::HasNewWorldMessage);
}

TEST_F(Model, ADailyNoticeIsUnseenAgainTheNextDay) {
    struct Platform : Account, Object {
        std::vector<Notice> Notices() const override {
            return {{"text", Notice::Text, "{dr}"}, {"once", Notice::Picture, ""}, {"daily", Notice::Picture, "a{dr}"}};
        }
    } platform;
    Account::Use({&platform, platform});
    // The first list holds text notices and the second holds pictures. The entry withdrawn is not
    // among the platform's notices, so loading drops it.
    GameData::SavedNotices = {{{"text", "withdrawn"}, {"once", "daily"}}};
    GameData::SaveNotice();
    GameData::LoadNotice();
    EXPECT_THAT(GameData::SavedNotices, ElementsAre(ElementsAre("text"), ElementsAre("once", "daily")));
    rig.MoveDate(86'400);
    GameData::LoadNotice();
    // Of the two notices with {dr} in their content only the picture is forgotten after a day; the
    // text stays marked as seen.
    EXPECT_THAT(GameData::SavedNotices, ElementsAre(ElementsAre("text"), ElementsAre("once")));
}

TEST_F(Model, WritesTimesGradesAndCrewValues) {
    EXPECT_EQ(GameData::GetRemainingTime(86'399), "23:59:59");
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1, so a day is split off before the clock time.
    EXPECT_EQ(GameData::GetRemainingTime(90'061), "1天 01:01:01");
    // Part of a second counts as a whole one, so a countdown does not show 0 too early, and a time
    // that has passed gives 0 and no negative number.
    EXPECT_EQ(GameData::GetNowTimeSpanSec(DateTime::Now() + Duration::FromSeconds(0.2)), 1);
    EXPECT_EQ(GameData::GetNowTimeSpanSec(SecondsAgo(5)), 0);
    // Five grades make a band: grade 5 is the fifth star of band 1 and grade 6 the first star of
    // band 2. Grade 0 belongs to band 1 without a star.
    for (const auto& [grade, band, star] : {std::tuple{0, 1, 0}, {5, 1, 5}, {6, 2, 1}}) {
        EXPECT_EQ(std::pair(GameData::GetShipGradeLv(grade), GameData::GetShipGradeStar(grade)), std::pair(band, star));
    }
    // The index decides the sign and the unit: 4 rounds 1.23456 to three places, and 6 shows a
    // minus where 15 shows a plus. Index 16 shows a figure worked out from the value, with 0
    // staying 0, and 23 gives an empty text.
    const std::tuple<int, const char*, const char*> values[] = {
        {1, "2", "+2%"},   {4, "1.23456", "+1.235米"}, {6, "0.5", "-0.5秒"},
        {15, "1", "+1秒"}, {16, "0.1", "+147"},        {16, "0.01", "+119"},
        {16, "0", "+0"},   {22, "3", "+3米/秒"},       {23, "1", ""}};
    for (const auto& [index, value, text] : values) {
        EXPECT_EQ(GameData::GetCrewAttrStr(index, value), text);
    }
    GameData::NeedChangHttps = true;
    // Only the scheme changes; the port stays as it was.
    EXPECT_EQ(GameData::GetCheckedUrl("http://host:81/a"), "https://host:81/a");
}

TEST_F(Model, ShowsTheRunningEventMatchElseTheNearest) {
    for (const char* times :
         {"nextBeginTime:60 settlementTime:99", "nextBeginTime:30 settlementTime:99", "settlementTime:-1"}) {
        GameData::ActiveMatchList.push_back(MyActiveMatchInfo::ParseFrom(Read<Msg::ActiveMatchInfo>(times)));
    }
    // None is running yet, so the match that begins in 30 seconds comes before the one that begins
    // in 60.
    EXPECT_EQ(GameData::GetNeerActiveMatch(), GameData::ActiveMatchList[1]);
    // An end that still lies ahead makes this match the running one, and it wins although the
    // other begins sooner.
    GameData::ActiveMatchList[0]->curEndTime = SecondsFromNow(1);
    EXPECT_EQ(GameData::GetNeerActiveMatch(), GameData::ActiveMatchList[0]);

    // The last rank with a reward is 10, so rank 11 gets nothing and rank 10 does.
    UseTable<Config::active_match>("records{id:1 rewards_ranking:1} records{id:2 rewards_ranking:10}");
    MyActiveMatchInfo& match = *GameData::ActiveMatchList[0];
    match.selfRank = 11;
    EXPECT_FALSE(match.RewardCanReceive());
    match.selfRank = 10;
    EXPECT_TRUE(match.RewardCanReceive());
    EXPECT_FALSE(GameData::ActiveMatchList[2]->RewardCanReceive());
}

TEST_F(Model, KnowsWhichChapterRewardsWait) {
    // Chapter 1 rewards levels 2 and 5, chapter 2 rewards level 3, and past the table each fourth
    // level earns a reward.
    UseTable<Config::pve_reward>("records{id:1 level:[2,5] reward_gem:[6,12]} records{id:2 level:[3] reward_gem:[7]}");
    UseTable<Config::pve_config>("records{id:1 f_mode_reward_level:4}");
    const std::tuple<const char*, std::vector<int>, bool> cases[] = {
        {"pveIndex:1 bestSubIndex:1", {0, 0, 0}, false},
        {"pveIndex:1 bestSubIndex:2", {0, 0, 0}, true},
        {"pveIndex:2", {1, 0, 0}, true},
        {"pveIndex:2", {2, 0, 0}, false},
        {"pveIndex:3 bestSubIndex:7", {2, 1, 1}, false},
        {"pveIndex:3 bestSubIndex:8", {2, 1, 1}, true},
        {"pveIndex:3 bestSubIndex:2000000000", {2, 1, 2000000000}, false},
        {"pveIndex:2000000000", {2}, false},
        {"hasFmRankReward:true", {}, true}};
    // The received list counts the rewards taken in each chapter. At pveIndex 2 chapter 1 is done
    // and has earned two, so one taken leaves one waiting. At index 3, past the table, level 7 has
    // earned 7 / 4 = 1, which is taken, and level 8 earns a second. The huge numbers must neither
    // overflow nor run past the lists, and a rank reward waits even when the list is empty.
    for (const auto& [progress, received, waits] : cases) {
        GameData::PveInfo = MakeShared<Msg::GetPveInfoA>(Read<Msg::GetPveInfoA>(progress));
        GameData::PveRewardReceiveIndex = received;
        EXPECT_EQ(GameData::CheckPveCanReveice(), waits) << progress;
    }
}

TEST_F(Model, ThePassHoldsNoVipUntilAnAnswerTellsIt) {
    // vip state told, or none, then known, state read and held
    const std::tuple<std::optional<int>, bool, int, bool> cases[] = {
        {std::nullopt, false, 0, false}, {0, true, 0, false}, {1, true, 1, true}, {2, true, 2, true}};
    for (const auto& [told, known, read, holds] : cases) {
        // A missing answer reads as state 0, just as a told 0 does, so only IsKnown tells the two
        // apart.
        GameData::BPInfo = nullptr;
        if (told) {
            GameData::BPInfo = MakeShared<Msg::GetBattlePassInfoA>();
            GameData::BPInfo->set_vipstate(*told);
        }
        EXPECT_EQ(PassProgress::IsKnown(), known) << told.value_or(-1);
        EXPECT_EQ(PassProgress::VipState(), read) << told.value_or(-1);
        EXPECT_EQ(PassProgress::HoldsVip(), holds) << told.value_or(-1);
    }
}

TEST_F(Model, ACrewCardFitsOnlyAFreeSlotOfItsColour) {
    UseTable<Config::sailor>("records{id:1 color:1} records{id:2 color:2}");
    GameData::AllShips[1] = MakeShared<MyShip>();
    GameData::MyPlayerInfo->crewOpenState = {2, 0, 1};
    GameData::CrewFormList = {MakeShared<Msg::CrewForm>(Read<Msg::CrewForm>("formStr:'1,0'"))};
    GameData::CrewList[1] = MakeShared<Msg::Crew>(Read<Msg::Crew>("ownNum:1"));
    GameData::CrewList[2] = MakeShared<Msg::Crew>(Read<Msg::Crew>("ownNum:1"));
    // The only copy of card 1 already sits in the form, and card 2 finds no open slot of its
    // colour. A second copy of card 1 can then fill the place that the form leaves at 0.
    EXPECT_FALSE(GameData::CheckHasActiveCrew());
    GameData::CrewList[1]->set_ownnum(2);
    EXPECT_TRUE(GameData::CheckHasActiveCrew());
}

TEST_F(Model, AChestsPartsMakeCardsOnlyWhereTheyCountAndTheTablesKnowTheirOwner) {
    UseTable<Config::ships>("records{id:1 quality:2}");
    UseTable<Config::captains>("records{id:4 quality:1}");
    // The cards are shared static state, so they are emptied before the call and again at the end.
    Rewards::Cards.clear();
    google::protobuf::RepeatedPtrField<Msg::Pice> pices;
    // Counts of 0 and -2 make no card, nor do ship 99 and captain 77, which the tables do not
    // know. Ship 1 and captain 4 remain, behind the card for the 50 gold.
    for (const char* pice : {"shipCfgId:1 piceCnt:3 piceType:MT_Cannon", "shipCfgId:1 piceCnt:0 piceType:MT_Armor",
                             "shipCfgId:1 piceCnt:-2 piceType:MT_Armor", "shipCfgId:99 piceCnt:5 piceType:MT_Armor",
                             "capCfgId:4 piceCnt:2", "capCfgId:77 piceCnt:2"}) {
        *pices.Add() = Read<Msg::Pice>(pice);
    }
    Rewards::AddPicesWithCards(pices, 50);
    ASSERT_EQ(Rewards::Cards.size(), 3U);
    EXPECT_EQ(std::tuple(Rewards::Cards[0].Type, Rewards::Cards[0].Num), std::tuple(int{MyCard::Gold}, int64_t{50}));
    EXPECT_EQ(std::tuple(Rewards::Cards[1].Id, Rewards::Cards[1].Num), std::tuple(1, int64_t{3}));
    EXPECT_EQ(std::tuple(Rewards::Cards[2].Type, Rewards::Cards[2].Id), std::tuple(int{MyCard::CaptainPice}, 4));
    Rewards::Cards.clear();
}

TEST_F(Model, AChestTakesItsQualityFromTheArenaAndKeepsItsNeedWhileUnlocking) {
    UseTable<Config::arena>("records{lv:1} records{lv:2 score:100} records{lv:9 score:200}");
    UseTable<Config::chest>("records{id:3 quality:[1,2,4]}");
    const auto chest = MyChest::ParseMsg(Read<Msg::BattleChest>("quality:3 remainTime:60"));
    // The 3 in the message picks the chest's row, and the arena level picks the entry in its
    // quality list: level 1 gives 2, while level 9, beyond the end of the list, gives the last
    // entry, 4.
    EXPECT_EQ(chest->Quality, 2);
    GameData::MyPlayerInfo->score = 200;
    // The chest is now unlocking, so its remaining time moves only the opening time; the need
    // stays at the 60 seconds first told.
    chest->MergeMsg(Read<Msg::BattleChest>("quality:3 state:1 remainTime:10"));
    EXPECT_EQ(std::tuple(chest->Quality, chest->OpenNeed, chest->OpenTime), std::tuple(4, 60, SecondsFromNow(10)));
}

TEST_F(Model, BuffsStackAndTheCrewCountsForNothingAgainstTheBoss) {
    UseTable<Config::pve_buff>("records{id:2 param:30} records{id:7 param:3}");
    UseTable<Config::sailor>("records{id:12 column_number:5 cannon_crits:1.5}");
    const Ref<BattleInfo> battle = Node::Create()->Add<BattleInfo>();
    // A repeated buff adds to the effect but not to the list, which keeps the order of the first
    // picks. Buff 7 gives 2 * 3 = 6, buff 2 counts in percent and gives 2 * 30 / 100 = 0.6, and
    // one that was never picked gives 0.
    for (const int id : {7, 2, 7, 2}) {
        battle->AddCurBuffs(id);
    }
    EXPECT_THAT(battle->CurPveBuffList, ElementsAre(7, 2));
    EXPECT_FLOAT_EQ(battle->GetBuffAdd(7), 6);
    EXPECT_FLOAT_EQ(battle->GetBuffAdd(2), 0.6f);
    EXPECT_EQ(battle->GetBuffAdd(3), 0);

    // The 0 and the x add nothing, and card 12 counts twice: 2 * 1.5 = 3. Attribute 5 is found
    // through the sailor's column_number.
    const auto player = PVPPlayer::Parse(Read<Msg::PVPPlayer>("Crews:'12,0,x,12'"));
    EXPECT_EQ(player->GetCrewAddAttr(5), 3);
    GameData::BattleMode = GameConfig::BM_Boss;
    EXPECT_EQ(player->GetCrewAddAttr(5), 0);
}

} // namespace
