/*
 * These tests compare the balances that the server repeats in its answers with the player's
 * record, and check that refused requests cost nothing. Lists of requests and answers are built by
 * walking the message codes, so a new message joins the tests without being named here. The first
 * test needs no server: it sorts each balance-like answer field into the table of repeated
 * balances or the list of exceptions below. The other two log a player in, send requests with no
 * fields set, and pass each answer to one shared check against a record taken beforehand.
 */
#include "engine/core/strings/Strings.h"
#include "protocol/MessageValues.h"
#include "protocol/MsgTypes.h"
#include "server/world/Balances.h"
#include "server/world/MessageFields.h"
#include "tests/server/ServerTest.h"

#include <cctype>

namespace {

using MainServer = ServerTest;
using Server::Balances::Repeated;
using Server::Balances::RepeatedIn;
using Server::MessageFields::Number;

// Tells the two kinds of exception apart because only the first can be checked by value: a granted
// amount must be 0 in a refusal, while a time or a count may rightly hold any number.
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

// One row for each pair of answer and field, so an answer may appear several times and under both
// meanings: TheGetClanBossInfoA grants "rewardGem", but its "lv" is of the other kind. A pair must
// stand here or in the table of repeated balances, and in one of them only, or the first test
// fails.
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

// Casts a wide net on purpose, matching words anywhere in the lowercased name: "nowLv" becomes
// "nowlv" and matches "lv", and a whole-number field called "expireTime" would match "exp". A
// field caught by chance needs a row in NotBalances. Only single signed 32-bit or 64-bit numbers
// count, so strings, messages and lists are passed over.
bool IsNamedLikeABalance(const google::protobuf::FieldDescriptor& field) {
    using google::protobuf::FieldDescriptor;
    const bool isCount =
        field.cpp_type() == FieldDescriptor::CPPTYPE_INT32 || field.cpp_type() == FieldDescriptor::CPPTYPE_INT64;
    std::string name = field.name();
    // The letter is taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto isInName = [&](const char* word) { return Contains(name, word); };
    constexpr std::array Words = {"gold", "gem", "diamond", "token", "lv", "exp", "score", "freeprocess", "contribut"};
    return isCount && !field.is_repeated() && std::ranges::any_of(Words, isInName);
}

/// The answers that repeat a balance, whose fields the router fills from the table in Balances.cpp.
std::vector<Msg::MsgType> AnswersWithBalances() {
    std::vector<Msg::MsgType> answers;
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        // The codes may have gaps, so each number is checked before it is used as a message type.
        if (Msg::MsgType_IsValid(code) && !RepeatedIn(static_cast<Msg::MsgType>(code)).empty()) {
            answers.push_back(static_cast<Msg::MsgType>(code));
        }
    }
    return answers;
}

/// The requests that a logged-in player sends on the main link.
std::vector<Msg::MsgType> RequestsOfAPlayer(const std::set<int>& skipped = {}) {
    // These three are left out for every caller, on top of the codes that the caller skips.
    const std::set<int> others = {Msg::TheAIHR, Msg::TheBattleRecordsR, Msg::TheNewRoomR};
    std::vector<Msg::MsgType> requests;
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        const bool isOwn = !others.contains(code) && !skipped.contains(code);
        // Only codes with an answer are kept, which is what lets Send and the first test
        // dereference AnswerTo without a check.
        if (MsgTypes::AnswerTo(code) && isOwn && !Contains(Msg::MsgType_Name(code), "KORVA")) {
            requests.push_back(static_cast<Msg::MsgType>(code));
        }
    }
    return requests;
}

// Asks the full list, with nothing skipped by a test, so that a request which a test leaves out by
// mistake still counts as one that should have been answered.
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
    // The answer's own type picks the rows, so one check serves all answers. An answer with no
    // rows in either table passes without a comparison.
    const Msg::MsgType type = MsgTypes::CodeOf(answer);
    for (const Repeated& balance : RepeatedIn(type)) {
        EXPECT_EQ(Number(answer, balance.InAnswer), Number(player, balance.InPlayer)) << balance.InAnswer;
    }
    for (const NotABalance& other : NotBalances) {
        if (other.Answer == type && other.Means == Meaning::Granted) {
            EXPECT_EQ(Number(answer, other.Field), 0) << other.Field;
        }
    }
}

// Sends the request with no fields set and waits for the answer type that belongs to it, so one
// exchange ends before the next begins. The request must have an answer type, as those from
// RequestsOfAPlayer do.
std::unique_ptr<google::protobuf::Message> Send(BareClient& main, Msg::MsgType request) {
    const Msg::MsgType type = *MsgTypes::AnswerTo(request);
    main.SendBody(Common::PackMsg(*MsgTypes::Create(request), request));
    auto answer = MsgTypes::Create(type);
    Common::UnpackMsg(main.Await(type), *answer);
    return answer;
}

// An answer field that repeats a balance and is left out of the table in Balances.cpp is named like one, and so is
// found here.
TEST(TrueBalances, EveryAnswerFieldNamedLikeABalanceIsInATable) {
    // A set, since several requests may share an answer and the answers with balances overlap
    // those of the requests.
    std::set<Msg::MsgType> answers;
    for (const Msg::MsgType request : RequestsOfAPlayer()) {
        answers.insert(*MsgTypes::AnswerTo(request));
    }
    std::ranges::copy(AnswersWithBalances(), std::inserter(answers, answers.end()));
    for (const Msg::MsgType type : answers) {
        const auto answer = MsgTypes::Create(type);
        const auto* kind = answer->GetDescriptor();
        for (int index = 0; index < kind->field_count(); ++index) {
            const auto& field = *kind->field(index);
            if (!IsNamedLikeABalance(field)) {
                continue;
            }
            const auto names = [&](const Repeated& row) { return row.InAnswer == field.name(); };
            const auto isOther = [&](const NotABalance& row) {
                return row.Answer == type && row.Field == field.name();
            };
            const int repeated = static_cast<int>(std::ranges::count_if(RepeatedIn(type), names));
            const int other = static_cast<int>(std::ranges::count_if(NotBalances, isOther));
            // A sum of 0 means that nobody has classified the field; 2 means that it is listed
            // twice or stands in both tables.
            EXPECT_EQ(repeated + other, 1) << kind->name() << "." << field.name();
        }
    }
    // The check in the other direction: each row of the table must name a field that can be read
    // as a number from its answer. The loop above would miss a misspelt row whose real field is
    // not named like a balance.
    for (const Msg::MsgType type : AnswersWithBalances()) {
        for (const Repeated& balance : RepeatedIn(type)) {
            EXPECT_NO_THROW(Number(*MsgTypes::Create(type), balance.InAnswer)) << Msg::MsgType_Name(type);
        }
    }
}

TEST_F(MainServer, AnswersEveryRequestAndItsRefusalsCostNothing) {
    const Sailor sailor = LogIn("ann");
    const Msg::Player before = sailor.Record();
    // With no gems, an answer that left the gem balance unset would read 0 and match by accident.
    ASSERT_GT(before.gem(), 0);

    for (const Msg::MsgType request : RequestsThatPlayByTheirRules()) {
        SCOPED_TRACE(Msg::MsgType_Name(request));
        const auto answer = Send(*sailor.Main, request);
        ExpectTrueBalances(*answer, before);
        const auto& access = *answer->GetReflection();
        const auto* kind = answer->GetDescriptor();
        // An answer that has one of these time fields must fill it in even when it refuses;
        // answers without the field are passed over.
        for (const char* name : {"nextRefreshSeconds", "nextRefreshTime", "refreshTime", "seasonEndTime"}) {
            if (const auto* field = kind->FindFieldByName(name)) {
                EXPECT_TRUE(access.HasField(*answer, field)) << name;
            }
        }
        // The result is read by reflection and compared by its name, so that one check fits the
        // result field of every answer type. Two answers are exempt, as they may report success to
        // an empty request.
        const auto* result = kind->FindFieldByName("rlt");
        const Msg::MsgType type = MsgTypes::CodeOf(*answer);
        if (result != nullptr && type != Msg::TheVerConfigA && type != Msg::TheCancelBattleA) {
            EXPECT_NE(access.GetEnum(*answer, result)->name(), "Success");
        }
    }
    // The whole record is compared, which catches a cost that no answer showed. It comes before
    // the two requests below, which are filled in properly and may change the record.
    EXPECT_TRUE(MessagesEqual(sailor.Record(), before));
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::UpgradeShipR>("shipCfgId: 1")).ship().lv(), 1);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::HireCaptainR>("captainCfgId: 3")).captain().cfgid(), 3);
}

TEST_F(MainServer, ARequestRefusedBeforeItsRulesCarriesTheTrueBalances) {
    const Sailor sailor = LogIn("ann");
    // Each balance its own number, so that an answer that repeats the wrong one, or none, shows.
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        // The number goes up with each row and is never used twice. A player field that several
        // answers repeat is overwritten, say 11 and later 15, and keeps the last, so the fields
        // still all differ at the end.
        std::int64_t distinct = 11;
        for (const Msg::MsgType type : AnswersWithBalances()) {
            for (const Repeated& balance : RepeatedIn(type)) {
                Server::MessageFields::SetNumber(*account.mutable_player(), balance.InPlayer, distinct++);
            }
        }
    });
    // Taken after the edit, so that it holds the distinct numbers which the answers must repeat.
    const Msg::Player before = sailor.Record();
    std::set<Msg::MsgType> answered;
    // Matching answers late, and a link that sends a request of that kind badly formed is closed.
    for (const Msg::MsgType request : RequestsOfAPlayer({Msg::TheJoinMatchR})) {
        SCOPED_TRACE(Msg::MsgType_Name(request));
        // Must come before the request is sent, since it arms the refusal for the next request of
        // this type.
        server->Lobby().RefuseNext(request);
        const auto answer = Send(*sailor.Main, request);
        ExpectTrueBalances(*answer, before);
        answered.insert(MsgTypes::CodeOf(*answer));
    }
    // The rest are sent when the payment desk settles, filled by the same table.
    for (const Msg::MsgType type : AnswersWithBalances()) {
        // Guards the coverage of the loop above: an answer with balances that some request can
        // bring, but that never came, fails here.
        EXPECT_TRUE(answered.contains(type) || !IsAnswerOfARequest(type)) << Msg::MsgType_Name(type);
    }
    EXPECT_TRUE(MessagesEqual(sailor.Record(), before));
}

} // namespace
