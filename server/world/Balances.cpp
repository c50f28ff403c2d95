/*
 * Copies numbers from a player's record into the answers that repeat them. Fill asks RepeatedIn
 * which rows of the table list the answer's type, then reads and writes each pair of fields
 * through MessageFields. FieldOf is a separate lookup, from a currency to its field in the record.
 * Fields are named by strings that are resolved only at run time, so a misspelt name compiles and
 * throws once an answer of that type is filled.
 */
#include "server/world/Balances.h"

#include "protocol/MsgTypes.h"
#include "server/world/MessageFields.h"

#include <algorithm>

namespace Server::Balances {
namespace {

/// A field of some answers that has to repeat a field of the player's record.
struct Balance {
    // May differ from the name in the record: "curGold" in an answer repeats "gold" of the player.
    const char* InAnswer;
    const char* InPlayer;
    // The row applies to these types alone; another answer with a field of the same name is left
    // as its handler wrote it.
    std::vector<Msg::MsgType> Answers;
};

// The answer's type has to decide the source, since one name can mean different balances:
// "curToken" repeats "rmbToken" in TheResetClanBossA but "skinToken" in TheExchangeSkinA. An
// answer may stand in several rows, one for each field it repeats: TheBuyPromotionA is listed for
// "gold", "gem" and "rmbToken". Each type listed must have the row's InAnswer field, or filling it
// throws.
const std::vector<Balance> Balances = {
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
    {"contribution", "clanToken", {Msg::TheDonateA}},
    {"playerLv", "lv", {Msg::TheAchievementFinishA, Msg::TheBuildShipA, Msg::TheUpgradeModuleA, Msg::TheUpgradeShipA}},
    {"playerExp",
     "exp",
     {Msg::TheAchievementFinishA, Msg::TheBuildShipA, Msg::TheUpgradeModuleA, Msg::TheUpgradeShipA}},
    {"exp", "exp", {Msg::TheDonateA}},
    {"curScore", "score", {Msg::TheSeasonChangeInfoA}},
    {"freeProcess", "freeProcess", {Msg::TheRefreshShopA, Msg::ThePickFreeChestA}},
    {"adGemRemainingTimes", "adGemRemainingTimes", {Msg::TheReceiveAdGemA}},
};

struct CurrencyField {
    Currency Kind;
    const char* Field;
};

// Currency::None has no row, which is how FieldOf comes to return null for it. A new currency
// needs a row here, or it is treated the same way.
constexpr CurrencyField CurrencyFields[] = {
    {Currency::Gold, "gold"},
    {Currency::Gems, "gem"},
    {Currency::RmbToken, "rmbToken"},
    {Currency::CrewToken, "crewToken"},
    {Currency::SkinToken, "skinToken"},
    {Currency::ClanToken, "clanToken"},
    {Currency::SeasonToken, "seasonToken"},
    {Currency::ShipPartsToken, "shipPartsToken"},
    {Currency::CaptainPartsToken, "captainPartsToken"},
};

} // namespace

const char* FieldOf(Currency currency) {
    // Searches by the Kind of each row; over a plain array the result is a pointer, and the end
    // pointer means that no row matched and must not be read.
    const auto* found = std::ranges::find(CurrencyFields, currency, &CurrencyField::Kind);
    return found != std::end(CurrencyFields) ? found->Field : nullptr;
}

// Walks the whole table, so the result keeps the order of its rows and is empty for an answer that
// repeats nothing. The names point to string literals, so they stay valid in any copy of the
// result.
std::vector<Repeated> RepeatedIn(Msg::MsgType answer) {
    std::vector<Repeated> found;
    for (const Balance& balance : Balances) {
        if (std::ranges::find(balance.Answers, answer) != balance.Answers.end()) {
            found.push_back({balance.InAnswer, balance.InPlayer});
        }
    }
    return found;
}

void Fill(const Msg::Player& player, google::protobuf::Message& answer) {
    // For TheUpgradeShipA three rows match, so a player of level 7 has "gold" copied to "gold",
    // "lv" to "playerLv" as 7, and "exp" to "playerExp".
    for (const Repeated& field : RepeatedIn(MsgTypes::CodeOf(answer))) {
        // Overwrites whatever the handler put there, so the record has to be up to date before
        // Fill runs.
        MessageFields::SetNumber(answer, field.InAnswer, MessageFields::Number(player, field.InPlayer));
    }
}

} // namespace Server::Balances
