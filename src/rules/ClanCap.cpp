/*
 * Reads the cap from the clan settings for each question, so all three answers rest on one number.
 */
#include "rules/ClanCap.h"

#include <algorithm>

int ClanCap::MaxMember(const Tables& tables) {
    return tables.Settings<Config::clan>()->max_member();
}

bool ClanCap::IsFull(const Tables& tables, int members) {
    return members >= MaxMember(tables);
}

int ClanCap::AfterJoining(const Tables& tables, int members) {
    return std::min(members + 1, MaxMember(tables));
}
