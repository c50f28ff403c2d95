/*
 * Gives each listed answer type its own list of balance rows by specialising BalancesOf;
 * MergeBalances then walks that list from top to bottom. Replaces overwrites a balance, so merging
 * twice has the same outcome, while Adds raises it each time. A row without a BalanceWhen counts
 * on every result; one marked OnSuccess is skipped unless Succeeded accepts the answer. Code that
 * calls MergeBalances must include this header before the call, since an answer without its
 * specialisation fails the static_assert there. The lists are inline so that several source files
 * can include them and share one object.
 */
#pragma once

#include "net/requests/BalanceMerge.h"
#include "protocol/msg.pb.h"

// For each answer, the fields that repeat one of the player's balances, in the order in which they come in: whether
// the field is the new balance or an amount earned, and whether a refusal carries it too. An answer that is not here
// brings no balance.

// Sign-in and adventure rewards.

template <>
inline const BalanceFields<Msg::ReceiveSignA> BalancesOf<Msg::ReceiveSignA>{
    Adds<&Msg::ReceiveSignA::rewardgold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::ReceiveSignA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
    Adds<&Msg::ReceiveSignA::rewardtoken>(Currency::CrewToken, BalanceWhen::OnSuccess),
};

// All three fields are amounts: with 500 gold, a rewardgold of 20 makes 520. ReceiveSignA differs
// in its gem field, which is already the new total.
template <>
inline const BalanceFields<Msg::ReceiveAdventureRewardA> BalancesOf<Msg::ReceiveAdventureRewardA>{
    Adds<&Msg::ReceiveAdventureRewardA::rewardgold>(Currency::Gold, BalanceWhen::OnSuccess),
    Adds<&Msg::ReceiveAdventureRewardA::rewardgem>(Currency::Gems, BalanceWhen::OnSuccess),
    Adds<&Msg::ReceiveAdventureRewardA::rewardtoken>(Currency::CrewToken, BalanceWhen::OnSuccess),
};

// Chapters.

template <>
inline const BalanceFields<Msg::PveRebornA> BalancesOf<Msg::PveRebornA>{
    Replaces<&Msg::PveRebornA::curgem>(Currency::Gems),
};

// Chests.

template <>
inline const BalanceFields<Msg::BuyChestA> BalancesOf<Msg::BuyChestA>{
    Replaces<&Msg::BuyChestA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

// The answer calls it diamond, but it is booked as Gems; a refusal leaves the balance as it was.
template <>
inline const BalanceFields<Msg::PickChestA> BalancesOf<Msg::PickChestA>{
    Replaces<&Msg::PickChestA::diamond>(Currency::Gems, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::PickExtraChestA> BalancesOf<Msg::PickExtraChestA>{
    Replaces<&Msg::PickExtraChestA::diamond>(Currency::Gems, BalanceWhen::OnSuccess),
};

// The clan boss.

template <>
inline const BalanceFields<Msg::ReceiveClanBossRewardA> BalancesOf<Msg::ReceiveClanBossRewardA>{
    Replaces<&Msg::ReceiveClanBossRewardA::curgem>(Currency::Gems),
};

// The name curtoken does not say which token: here it is RmbToken, in ExchangeSkinA it is
// SkinToken.
template <>
inline const BalanceFields<Msg::ResetClanBossA> BalancesOf<Msg::ResetClanBossA>{
    Replaces<&Msg::ResetClanBossA::curtoken>(Currency::RmbToken),
};

// The clan and its economy.

template <>
inline const BalanceFields<Msg::DonateA> BalancesOf<Msg::DonateA>{
    Replaces<&Msg::DonateA::contribution>(Currency::ClanToken, BalanceWhen::OnSuccess),
};

// No BalanceWhen is given, so the default EveryResult holds and a refused purchase also sets
// ClanToken to the value in the answer.
template <>
inline const BalanceFields<Msg::BuyClanShopItemA> BalancesOf<Msg::BuyClanShopItemA>{
    Replaces<&Msg::BuyClanShopItemA::clantoken>(Currency::ClanToken),
};

template <>
inline const BalanceFields<Msg::ContributionA> BalancesOf<Msg::ContributionA>{
    Replaces<&Msg::ContributionA::curclantoken>(Currency::ClanToken),
};

// Both currencies are overwritten whatever the result, so the answer has to carry both totals even
// if only one moved: an unset protobuf number reads as 0 and would empty that balance.
template <>
inline const BalanceFields<Msg::SendClanPackA> BalancesOf<Msg::SendClanPackA>{
    Replaces<&Msg::SendClanPackA::currmbtoken>(Currency::RmbToken),
    Replaces<&Msg::SendClanPackA::curgem>(Currency::Gems),
};

template <>
inline const BalanceFields<Msg::PickOneClanPackA> BalancesOf<Msg::PickOneClanPackA>{
    Replaces<&Msg::PickOneClanPackA::curgem>(Currency::Gems),
};

// curgem is the total after all packs, so it is replaced once and not added per pack.
template <>
inline const BalanceFields<Msg::PickAllClanPackA> BalancesOf<Msg::PickAllClanPackA>{
    Replaces<&Msg::PickAllClanPackA::curgem>(Currency::Gems),
};

// Here the contribution score is the ClanToken balance itself, not a separate figure.
template <>
inline const BalanceFields<Msg::ClanDailySignA> BalancesOf<Msg::ClanDailySignA>{
    Replaces<&Msg::ClanDailySignA::curcontributescore>(Currency::ClanToken),
};

// curgold is a total, not the welfare amount: 300 gold and a curgold of 350 end at 350, whereas
// adding would give 650.
template <>
inline const BalanceFields<Msg::ReceiveClanWelfareA> BalancesOf<Msg::ReceiveClanWelfareA>{
    Replaces<&Msg::ReceiveClanWelfareA::curgold>(Currency::Gold),
};

template <>
inline const BalanceFields<Msg::ExchangeClanTokenA> BalancesOf<Msg::ExchangeClanTokenA>{
    Replaces<&Msg::ExchangeClanTokenA::currmbtoken>(Currency::RmbToken),
};

// Restricted to success, so a refusal whose gem field is unset, and so reads as 0, cannot wipe out
// the Gems balance.
template <>
inline const BalanceFields<Msg::RenameGuildA> BalancesOf<Msg::RenameGuildA>{
    Replaces<&Msg::RenameGuildA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

// Captains and crew.

template <>
inline const BalanceFields<Msg::HireCaptainA> BalancesOf<Msg::HireCaptainA>{
    Replaces<&Msg::HireCaptainA::gold>(Currency::Gold),
};

template <>
inline const BalanceFields<Msg::UpgradeCaptainA> BalancesOf<Msg::UpgradeCaptainA>{
    Replaces<&Msg::UpgradeCaptainA::gold>(Currency::Gold),
};

// The rows are independent of each other: gem and gold both overwrite their balances, on a refusal
// too.
template <>
inline const BalanceFields<Msg::RecruitCrewA> BalancesOf<Msg::RecruitCrewA>{
    Replaces<&Msg::RecruitCrewA::gem>(Currency::Gems),
    Replaces<&Msg::RecruitCrewA::gold>(Currency::Gold),
};

// crewtoken is the remaining total here, but an amount earned in the two dismissal answers: 10
// sets the balance to 10 here and raises 40 to 50 there.
template <>
inline const BalanceFields<Msg::RecruitCrewByTokenA> BalancesOf<Msg::RecruitCrewByTokenA>{
    Replaces<&Msg::RecruitCrewByTokenA::crewtoken>(Currency::CrewToken),
};

template <>
inline const BalanceFields<Msg::DismissOneCrewA> BalancesOf<Msg::DismissOneCrewA>{
    Adds<&Msg::DismissOneCrewA::crewtoken>(Currency::CrewToken, BalanceWhen::OnSuccess),
};

// Added once per answer, so the field has to hold the sum for all the dismissed crew; merging the
// same answer twice would count it twice.
template <>
inline const BalanceFields<Msg::DismissAllCrewA> BalancesOf<Msg::DismissAllCrewA>{
    Adds<&Msg::DismissAllCrewA::crewtoken>(Currency::CrewToken, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::OpenCrewPosByGemA> BalancesOf<Msg::OpenCrewPosByGemA>{
    Replaces<&Msg::OpenCrewPosByGemA::gem>(Currency::Gems),
};

// Ships.

template <>
inline const BalanceFields<Msg::BuildShipA> BalancesOf<Msg::BuildShipA>{
    Replaces<&Msg::BuildShipA::gold>(Currency::Gold),
};

template <>
inline const BalanceFields<Msg::UpgradeModuleA> BalancesOf<Msg::UpgradeModuleA>{
    Replaces<&Msg::UpgradeModuleA::gold>(Currency::Gold),
};

// BuildShipA, UpgradeModuleA and this answer follow one rule: gold is the total and is taken from
// a refusal too.
template <>
inline const BalanceFields<Msg::UpgradeShipA> BalancesOf<Msg::UpgradeShipA>{
    Replaces<&Msg::UpgradeShipA::gold>(Currency::Gold),
};

// Matches and the profile.

template <>
inline const BalanceFields<Msg::ReceiveActiveMatchRewardA> BalancesOf<Msg::ReceiveActiveMatchRewardA>{
    Replaces<&Msg::ReceiveActiveMatchRewardA::curgem>(Currency::Gems, BalanceWhen::OnSuccess),
    Replaces<&Msg::ReceiveActiveMatchRewardA::curgold>(Currency::Gold, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::RenameA> BalancesOf<Msg::RenameA>{
    Replaces<&Msg::RenameA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

// Purchases.

template <>
inline const BalanceFields<Msg::BuyGemA> BalancesOf<Msg::BuyGemA>{
    Replaces<&Msg::BuyGemA::currmbtoken>(Currency::RmbToken),
    Replaces<&Msg::BuyGemA::gem>(Currency::Gems),
};

// Unlike BuyGemA, whose totals count on any result, this gem total is ignored unless the purchase
// succeeded.
template <>
inline const BalanceFields<Msg::BoughtGoodsA> BalancesOf<Msg::BoughtGoodsA>{
    Replaces<&Msg::BoughtGoodsA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::BuyIapPromotionA> BalancesOf<Msg::BuyIapPromotionA>{
    Replaces<&Msg::BuyIapPromotionA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyIapPromotionA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::BuyIapHolidayPromotionA> BalancesOf<Msg::BuyIapHolidayPromotionA>{
    Replaces<&Msg::BuyIapHolidayPromotionA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyIapHolidayPromotionA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::BuyIOSExclusivePackageA> BalancesOf<Msg::BuyIOSExclusivePackageA>{
    Replaces<&Msg::BuyIOSExclusivePackageA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyIOSExclusivePackageA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

// There is no gem row, unlike for the iOS package: MergeBalances leaves Gems alone for this
// answer.
template <>
inline const BalanceFields<Msg::BuyAndroidExclusivePackageA> BalancesOf<Msg::BuyAndroidExclusivePackageA>{
    Replaces<&Msg::BuyAndroidExclusivePackageA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::BattlePassQuickLvUpA> BalancesOf<Msg::BattlePassQuickLvUpA>{
    Replaces<&Msg::BattlePassQuickLvUpA::currmbtoken>(Currency::RmbToken),
};

// The shop.

template <>
inline const BalanceFields<Msg::ExchangeA> BalancesOf<Msg::ExchangeA>{
    Replaces<&Msg::ExchangeA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::ExchangeA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

// Three balances come in together or not at all, since each row waits for the same success.
template <>
inline const BalanceFields<Msg::BuyPromotionA> BalancesOf<Msg::BuyPromotionA>{
    Replaces<&Msg::BuyPromotionA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyPromotionA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyPromotionA::rmbtoken>(Currency::RmbToken, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::BuyDailyPiceA> BalancesOf<Msg::BuyDailyPiceA>{
    Replaces<&Msg::BuyDailyPiceA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::BuyModuleA> BalancesOf<Msg::BuyModuleA>{
    Replaces<&Msg::BuyModuleA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
};

// token is RmbToken here, the balance for which BuyPromotionA has the field rmbtoken.
template <>
inline const BalanceFields<Msg::BuyHolidayPromotionA> BalancesOf<Msg::BuyHolidayPromotionA>{
    Replaces<&Msg::BuyHolidayPromotionA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyHolidayPromotionA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
    Replaces<&Msg::BuyHolidayPromotionA::token>(Currency::RmbToken, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::ReceiveShopFreeAwardsA> BalancesOf<Msg::ReceiveShopFreeAwardsA>{
    Replaces<&Msg::ReceiveShopFreeAwardsA::gold>(Currency::Gold, BalanceWhen::OnSuccess),
    Replaces<&Msg::ReceiveShopFreeAwardsA::gem>(Currency::Gems, BalanceWhen::OnSuccess),
};

// The amount is added whatever the result, because no condition is given: 100 tokens and an
// addseascontoken of 30 make 130, and a second merge of the same answer would make 160.
template <>
inline const BalanceFields<Msg::SeasonChangeInfoA> BalancesOf<Msg::SeasonChangeInfoA>{
    Adds<&Msg::SeasonChangeInfoA::addseascontoken>(Currency::SeasonToken),
};

template <>
inline const BalanceFields<Msg::BuySeasonShopItemA> BalancesOf<Msg::BuySeasonShopItemA>{
    Replaces<&Msg::BuySeasonShopItemA::seasontoken>(Currency::SeasonToken),
};

template <>
inline const BalanceFields<Msg::GetCurTokenA> BalancesOf<Msg::GetCurTokenA>{
    Replaces<&Msg::GetCurTokenA::currmbtoken>(Currency::RmbToken),
};

// Skins and parts.

template <>
inline const BalanceFields<Msg::BuyShipSkinA> BalancesOf<Msg::BuyShipSkinA>{
    Replaces<&Msg::BuyShipSkinA::currmbtoken>(Currency::RmbToken),
};

template <>
inline const BalanceFields<Msg::ExchangeSkinA> BalancesOf<Msg::ExchangeSkinA>{
    Replaces<&Msg::ExchangeSkinA::curtoken>(Currency::SkinToken),
};

template <>
inline const BalanceFields<Msg::UseCoatingA> BalancesOf<Msg::UseCoatingA>{
    Replaces<&Msg::UseCoatingA::curgem>(Currency::Gems),
};

// The amount from the sale is added on every result, so a refusal leaves the balance alone only if
// the field is 0.
template <>
inline const BalanceFields<Msg::SellShipPartsA> BalancesOf<Msg::SellShipPartsA>{
    Adds<&Msg::SellShipPartsA::shippartstoken>(Currency::ShipPartsToken),
};

template <>
inline const BalanceFields<Msg::ExchangeShipPartsA> BalancesOf<Msg::ExchangeShipPartsA>{
    Replaces<&Msg::ExchangeShipPartsA::curshippartstoken>(Currency::ShipPartsToken, BalanceWhen::OnSuccess),
};

template <>
inline const BalanceFields<Msg::SellCaptainPartsA> BalancesOf<Msg::SellCaptainPartsA>{
    Adds<&Msg::SellCaptainPartsA::captainpartstoken>(Currency::CaptainPartsToken),
};

// Captain parts follow the ship parts: selling adds an amount on every result, exchanging replaces
// the total on success.
template <>
inline const BalanceFields<Msg::ExchangeCaptainPartsA> BalancesOf<Msg::ExchangeCaptainPartsA>{
    Replaces<&Msg::ExchangeCaptainPartsA::curcaptainpartstoken>(Currency::CaptainPartsToken, BalanceWhen::OnSuccess),
};

// Tasks and achievements.

template <>
inline const BalanceFields<Msg::ReceiveTaskA> BalancesOf<Msg::ReceiveTaskA>{
    Replaces<&Msg::ReceiveTaskA::gold>(Currency::Gold),
};

// Gold is set before Gems, and both count on every result, so a refused claim also sets the two
// totals.
template <>
inline const BalanceFields<Msg::ReceiveDailyTaskRewardA> BalancesOf<Msg::ReceiveDailyTaskRewardA>{
    Replaces<&Msg::ReceiveDailyTaskRewardA::curgold>(Currency::Gold),
    Replaces<&Msg::ReceiveDailyTaskRewardA::curgem>(Currency::Gems),
};

// gem is the new total, not the achievement's reward, and it is taken on every result.
template <>
inline const BalanceFields<Msg::AchievementFinishA> BalancesOf<Msg::AchievementFinishA>{
    Replaces<&Msg::AchievementFinishA::gem>(Currency::Gems),
};
