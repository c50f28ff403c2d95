#pragma once

#include "config/Tables.h"

#include <string>
#include <vector>

class Checker;

/// Holds the tables to everything that the game takes for granted. Gives one line for each fault.
std::vector<std::string> ValidateTables(const Tables& tables);

// The rules of each family of tables. They may count on every table having rows, and on row 1 of the settings tables.
void CheckFleet(Checker& check);
void CheckBattle(Checker& check);
void CheckEconomy(Checker& check);
void CheckProgress(Checker& check);

/// The length of a list that is indexed by arena.
int ArenaListLength(const Checker& check);
