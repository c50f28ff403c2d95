#include "engine/core/strings/Strings.h"
#include "protocol/MessageValues.h"
#include "protocol/MsgTypes.h"
#include "server/world/MessageFields.h"
#include "tests/server/ServerTest.h"

#include <cctype>

namespace {

using MainServer = ServerTest;
using Server::MessageFields::Number;

/// An answer field that repeats a field of the player's record, in every answer of the list, whatever its result.
struct Repeated {
    const char* InAnswer;
    const char* InPlayer;
    std::vector<Msg::MsgType> Answers;
};

const std::vector<Repeated> RepeatedBalances = {
    {"gold",
     "gold",
     {Msg::TheReceiveShopFreeAwardsA, Msg::TheBuyPromotionA, Msg::TheBuyIapPromotionA, Msg::TheBuyModuleA,
      Msg::TheExchangeA, Msg::TheReceiveTaskA, Msg::TheRecruitCrewA, Msg::TheBuyHolidayPromotionA,
      Msg::TheBuyIapHolidayPromotionA, Msg::TheBuyIOSExclusivePackageA, Msg::TheBuildShipA, Msg::TheUpgradeModuleA,
      Msg::TheUpgradeShipA, Msg::TheHireCaptainA, Msg::TheUpgradeCaptainA, Msg::TheBuyAndroidExclusivePackageA}},
    {"curGold",
     "gold",
     {Msg::TheReceiveDailyTaskRewardA, Msg::TheReceiveActiveMatchRewardA, Msg::TheReceiveClanWelfareA}},
    {"gem",
     "gem",
     {Msg::TheAchievementFinishA, Msg::TheBuyDailyPiceA, Msg::TheReceiveShopFreeAwardsA, Msg::TheBuyPromotionA,
      Msg::TheBuyIapPromotionA, Msg::TheBuyChestA, Msg::TheExchangeA, Msg::TheBoughtGoodsA, Msg::TheRecruitCrewA,
      Msg::TheOpenCrewPosByGemA, Msg::TheRenameGuildA, Msg::TheReceiveSignA, Msg::TheBuyHolidayPromotionA,
      Msg::TheBuyIapHolidayPromotionA, Msg::TheBuyGemA, Msg::TheBuyIOSExclusivePackageA, Msg::TheRenameA}},
    {"curGem",
     "gem",
     {Msg::TheReceiveClanBossRewardA, Msg::TheReceiveDailyTaskRewardA, Msg::TheReceiveActiveMatchRewardA,
      Msg::TheUseCoatingA, Msg::TheSendClanPackA, Msg::ThePickOneClanPackA, Msg::ThePickAllClanPackA,
      Msg::ThePveRebornA}},
    {"diamond", "gem", {Msg::ThePickChestA, Msg::ThePickExtraChestA}},
    {"rmbToken", "rmbToken", {Msg::TheBuyPromotionA}},
    {"token", "rmbToken", {Msg::TheBuyHolidayPromotionA}},
    {"curToken", "rmbToken", {Msg::TheResetClanBossA}},
    {"curRmbToken",
     "rmbToken",
     {Msg::TheGetCurTokenA, Msg::TheBuyGemA, Msg::TheBattlePassQuickLvUpA, Msg::TheBuyShipSkinA, Msg::TheSendClanPackA,
      Msg::TheExchangeClanTokenA}},
    {"curToken", "skinToken", {Msg::TheExchangeSkinA}},
    {"crewToken", "crewToken", {Msg::TheRecruitCrewByTokenA}},
    {"seasonToken", "seasonToken", {Msg::TheBuySeasonShopItemA}},
    {"curShipPartsToken", "shipPartsToken", {Msg::TheExchangeShipPartsA}},
    {"curCaptainPartsToken", "captainPartsToken", {Msg::TheExchangeCaptainPartsA}},
    {"clanToken", "clanToken", {Msg::TheBuyClanShopItemA}},
    {"curClanToken", "clanToken", {Msg::TheContributionA}},
    {"curContributeScore", "clanToken", {Msg::TheClanDailySignA}},
    {"playerLv", "lv", {Msg::TheAchievementFinishA, Msg::TheBuildShipA, Msg::TheUpgradeModuleA, Msg::TheUpgradeShipA}},
    {"playerExp",
     "exp",
     {Msg::TheAchievementFinishA, Msg::TheBuildShipA, Msg::TheUpgradeModuleA, Msg::TheUpgradeShipA}},
    {"exp", "exp", {Msg::TheDonateA}},
    {"contribution", "clanToken", {Msg::TheDonateA}},
    {"curScore", "score", {Msg::TheSeasonChangeInfoA}},
    {"freeProcess", "freeProcess", {Msg::TheRefreshShopA, Msg::ThePickFreeChestA}},
    {"adGemRemainingTimes", "adGemRemainingTimes", {Msg::TheReceiveAdGemA}},
};

enum class Meaning {
    Granted, ///< an amount that the request gave, of which a refusal has none
    Other,   ///< a time, a flag, a clan's or a ship's count, or a score of something else
};

/// The answer fields that are named like a balance and do not repeat one.
struct NotABalance {
    Msg::MsgType Answer;
    const char* Field;
    Meaning Means;
};

const std::vector<NotABalance> NotBalances = {
    {Msg::TheBuyIapPromotionA, "chestGold", Meaning::Granted},
    {Msg::TheBuyHolidayPromotionA, "chestGold", Meaning::Granted},
    {Msg::TheBuyIapHolidayPromotionA, "chestGold", Meaning::Granted},
    {Msg::TheReceiveAdGemA, "chestGold", Meaning::Granted},
    {Msg::TheReceiveBattlePassRewardA, "chestGold", Meaning::Granted},
    {Msg::TheBuyChestA, "gold", Meaning::Granted},
    {Msg::ThePickChestA, "gold", Meaning::Granted},
    {Msg::ThePickExtraChestA, "gold", Meaning::Granted},
    {Msg::ThePickLeagueChestA, "gold", Meaning::Granted},
    {Msg::ThePickLeagueChestA, "rewardGem", Meaning::Granted},
    {Msg::ThePickFreeChestA, "gold", Meaning::Granted},
    {Msg::ThePickFreeChestA, "rewardGem", Meaning::Granted},
    {Msg::ThePickTaskChestA, "gold", Meaning::Granted},
    {Msg::ThePickTaskChestA, "rewardGem", Meaning::Granted},
    {Msg::ThePickTaskWeeklyChestA, "gold", Meaning::Granted},
    {Msg::ThePickTaskWeeklyChestA, "rewardGem", Meaning::Granted},
    {Msg::TheBuySeasonShopItemA, "gold", Meaning::Granted},
    {Msg::TheBuyClanShopItemA, "gold", Meaning::Granted},
    {Msg::TheReceiveAdventureRewardA, "rewardGold", Meaning::Granted},
    {Msg::TheReceiveAdventureRewardA, "rewardGem", Meaning::Granted},
    {Msg::TheReceiveAdventureRewardA, "rewardToken", Meaning::Granted},
    {Msg::TheReceiveSignA, "rewardGold", Meaning::Granted},
    {Msg::TheReceiveSignA, "rewardToken", Meaning::Granted},
    {Msg::TheReceiveAdExtraRewardA, "curRewardGold", Meaning::Granted},
    {Msg::TheGetChallengeBossRecordA, "rewardGold", Meaning::Granted},
    {Msg::TheDismissOneCrewA, "crewToken", Meaning::Granted},
    {Msg::TheDismissAllCrewA, "crewToken", Meaning::Granted},
    {Msg::TheSellShipPartsA, "shipPartsToken", Meaning::Granted},
    {Msg::TheSellCaptainPartsA, "captainPartsToken", Meaning::Granted},
    {Msg::TheSeasonChangeInfoA, "addSeasconToken", Meaning::Granted},
    {Msg::TheGetClanBossInfoA, "rewardGem", Meaning::Granted},
    {Msg::TheRecruitCrewA, "crewGemFreeRemainingTime", Meaning::Other},
    {Msg::TheRecruitCrewA, "crewGoldFreeRemainingTime", Meaning::Other},
    {Msg::TheGetCurTokenA, "hasChargeToken", Meaning::Other},
    {Msg::TheChannelValidA, "score", Meaning::Other},
    {Msg::TheGetClanBossInfoA, "lv", Meaning::Other},
    {Msg::TheCostExpPackageA, "nowLv", Meaning::Other},
    {Msg::TheCostExpPackageA, "nowExp", Meaning::Other},
    {Msg::TheGetBattlePassInfoA, "curScore", Meaning::Other},
    {Msg::TheBattlePassQuickLvUpA, "curScore", Meaning::Other},
    {Msg::TheClanLvUpA, "curToken", Meaning::Other},
    {Msg::TheExchangeClanTokenA, "curClanToken", Meaning::Other},
    {Msg::TheExchangeClanPrestigeA, "curClanToken", Meaning::Other},
};

bool IsNamedLikeABalance(const google::protobuf::FieldDescriptor& field) {
    using google::protobuf::FieldDescriptor;
    const bool isCount =
        field.cpp_type() == FieldDescriptor::CPPTYPE_INT32 || field.cpp_type() == FieldDescriptor::CPPTYPE_INT64;
    std::string name = field.name();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto isInName = [&](const char* word) { return Contains(name, word); };
    constexpr std::array Words = {"gold", "gem", "diamond", "token", "lv", "exp", "score", "freeprocess", "contribut"};
    return isCount && !field.is_repeated() && std::ranges::any_of(Words, isInName);
}

std::vector<const Repeated*> RepeatedIn(Msg::MsgType answer) {
    std::vector<const Repeated*> found;
    for (const Repeated& balance : RepeatedBalances) {
        if (std::ranges::find(balance.Answers, answer) != balance.Answers.end()) {
            found.push_back(&balance);
        }
    }
    return found;
}

/// The requests that a logged-in player sends on the main link.
std::vector<Msg::MsgType> RequestsOfAPlayer(const std::set<int>& skipped = {}) {
    const std::set<int> others = {Msg::TheAIHR, Msg::TheBattleRecordsR, Msg::TheNewRoomR};
    std::vector<Msg::MsgType> requests;
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        const bool isOwn = !others.contains(code) && !skipped.contains(code);
        if (MsgTypes::AnswerTo(code) && isOwn && !Contains(Msg::MsgType_Name(code), "KORVA")) {
            requests.push_back(static_cast<Msg::MsgType>(code));
        }
    }
    return requests;
}

bool IsAnswerOfARequest(Msg::MsgType answer) {
    return std::ranges::any_of(RequestsOfAPlayer(),
                               [&](Msg::MsgType request) { return MsgTypes::AnswerTo(request) == answer; });
}

std::vector<Msg::MsgType> RequestsThatPlayByTheirRules() {
    // Matching answers late, the boss and the free gift chest pay, and the day's sign-in and a quick join into a
    // seeded clan are asked by requests that have no fields, so those have tests of their own.
    return RequestsOfAPlayer({Msg::TheJoinMatchR, Msg::TheChallengeBossR, Msg::TheReceiveSignR, Msg::TheQuickJoinClanR,
                              Msg::ThePickFreeChestR});
}

/// The balances that an answer repeats are the player's own, and what it granted is nothing.
void ExpectTrueBalances(const google::protobuf::Message& answer, const Msg::Player& player) {
    const Msg::MsgType type = MsgTypes::CodeOf(answer);
    for (const Repeated* balance : RepeatedIn(type)) {
        EXPECT_EQ(Number(answer, balance->InAnswer), Number(player, balance->InPlayer)) << balance->InAnswer;
    }
    for (const NotABalance& other : NotBalances) {
        if (other.Answer == type && other.Means == Meaning::Granted) {
            EXPECT_EQ(Number(answer, other.Field), 0) << other.Field;
        }
    }
}

std::unique_ptr<google::protobuf::Message> Send(BareClient& main, Msg::MsgType request) {
    const Msg::MsgType type = *MsgTypes::AnswerTo(request);
    main.SendBody(Common::PackMsg(*MsgTypes::Create(request), request));
    auto answer = MsgTypes::Create(type);
    Common::UnpackMsg(main.Await(type), *answer);
    return answer;
}

TEST(TrueBalances, EveryAnswerFieldNamedLikeABalanceIsInATable) {
    for (const Msg::MsgType request : RequestsOfAPlayer()) {
        const auto answer = MsgTypes::Create(*MsgTypes::AnswerTo(request));
        const Msg::MsgType type = MsgTypes::CodeOf(*answer);
        const auto* kind = answer->GetDescriptor();
        for (int index = 0; index < kind->field_count(); ++index) {
            const auto& field = *kind->field(index);
            if (!IsNamedLikeABalance(field)) {
                continue;
            }
            const auto names = [&](const Repeated* row) { return row->InAnswer == field.name(); };
            const auto isOther = [&](const NotABalance& row) {
                return row.Answer == type && row.Field == field.name();
            };
            const int repeated = static_cast<int>(std::ranges::count_if(RepeatedIn(type), names));
            const int other = static_cast<int>(std::ranges::count_if(NotBalances, isOther));
            EXPECT_EQ(repeated + other, 1) << kind->name() << "." << field.name();
        }
    }
    for (const Repeated& balance : RepeatedBalances) {
        for (const Msg::MsgType type : balance.Answers) {
            EXPECT_NO_THROW(Number(*MsgTypes::Create(type), balance.InAnswer)) << Msg::MsgType_Name(type);
        }
    }
}

TEST_F(MainServer, AnswersEveryRequestAndItsRefusalsCostNothing) {
    const Sailor sailor = LogIn("ann");
    const Msg::Player before = sailor.Record();
    ASSERT_GT(before.gem(), 0);

    for (const Msg::MsgType request : RequestsThatPlayByTheirRules()) {
        SCOPED_TRACE(Msg::MsgType_Name(request));
        const auto answer = Send(*sailor.Main, request);
        ExpectTrueBalances(*answer, before);
        const auto& access = *answer->GetReflection();
        const auto* kind = answer->GetDescriptor();
        for (const char* name : {"nextRefreshSeconds", "nextRefreshTime", "refreshTime", "seasonEndTime"}) {
            if (const auto* field = kind->FindFieldByName(name)) {
                EXPECT_TRUE(access.HasField(*answer, field)) << name;
            }
        }
        const auto* result = kind->FindFieldByName("rlt");
        const Msg::MsgType type = MsgTypes::CodeOf(*answer);
        if (result != nullptr && type != Msg::TheVerConfigA && type != Msg::TheCancelBattleA) {
            EXPECT_NE(access.GetEnum(*answer, result)->name(), "Success");
        }
    }
    EXPECT_TRUE(MessagesEqual(sailor.Record(), before));
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::UpgradeShipR>("shipCfgId: 1")).ship().lv(), 1);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::HireCaptainR>("captainCfgId: 3")).captain().cfgid(), 3);
}

TEST_F(MainServer, ARequestRefusedBeforeItsRulesCarriesTheTrueBalances) {
    const Sailor sailor = LogIn("ann");
    // Each balance its own number, so that an answer that repeats the wrong one, or none, shows.
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        std::int64_t distinct = 11;
        for (const Repeated& balance : RepeatedBalances) {
            Server::MessageFields::SetNumber(*account.mutable_player(), balance.InPlayer, distinct++);
        }
    });
    const Msg::Player before = sailor.Record();
    std::set<Msg::MsgType> answered;
    // Matching answers late, and a link that sends a request of that kind badly formed is closed.
    for (const Msg::MsgType request : RequestsOfAPlayer({Msg::TheJoinMatchR})) {
        SCOPED_TRACE(Msg::MsgType_Name(request));
        server->Lobby().RefuseNext(request);
        const auto answer = Send(*sailor.Main, request);
        ExpectTrueBalances(*answer, before);
        answered.insert(MsgTypes::CodeOf(*answer));
    }
    // The rest are sent when the payment desk settles, filled by the same table.
    for (const Repeated& balance : RepeatedBalances) {
        for (const Msg::MsgType type : balance.Answers) {
            EXPECT_TRUE(answered.contains(type) || !IsAnswerOfARequest(type)) << Msg::MsgType_Name(type);
        }
    }
    EXPECT_TRUE(MessagesEqual(sailor.Record(), before));
}

} // namespace
