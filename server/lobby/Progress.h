#pragma once

#include "config/Tables.h"
#include "rules/Reward.h"
#include "server/store/Accounts.h"

// How an account begins and grows.
namespace Server {

/// What a newcomer is called until he chooses: the table's word and his id, or, should another player have claimed a
/// name that looks the same first, that with a further number, so that no two players look alike.
std::string DefaultName(const Tables& tables, const Accounts& players, PlayerId id);

Account NewAccount(const Tables& tables, PlayerId id, std::string name);

/// The client expects a record for every ship, captain and skin, and the tables may have gained some.
void CompleteFleet(const Tables& tables, Account& account);

/// These raise the level too, and leave the mark that makes the menu celebrate it.
void AddPlayerExp(const Tables& tables, Msg::Player& player, int exp);

/// Returns the change, since a score never falls below 0.
int AddScore(const Tables& tables, Msg::Player& player, int change);

/// Returns what the ship took. While its grade is short, experience stops at the next level's threshold.
int AddShipExp(const Tables& tables, Msg::Ship& ship, int exp);

/// What an item of the idle and sign-in answers gives, for `Wallet::Grant`.
Reward RewardOf(const Msg::SignItem& item);

} // namespace Server
