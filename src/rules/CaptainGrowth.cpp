/*
 * Looks up what hiring and raising a captain cost. The captain's row gives a quality, the quality
 * picks the cost row, and the level picks an entry in that row's lists.
 */
#include "rules/CaptainGrowth.h"

#include <algorithm>

namespace Rules {
namespace {

Row<Config::captain_cost> CostOf(const Tables& tables, int captainId) {
    return tables.At<Config::captain_cost>(tables.At<Config::captains>(captainId)->quality());
}

// A level outside the list takes the nearest entry: with 5 entries, level 7 reads entry 4 and
// level -1 entry 0. The list must not be empty.
int ByLevel(const google::protobuf::RepeatedField<int>& list, int level) {
    return Entry(list, std::clamp(level, 0, list.size() - 1));
}

} // namespace

int CaptainTopLevel(const Tables& tables, int captainId) {
    return tables.At<Config::captains>(captainId)->sp1_size() - 1;
}

int HireParts(const Tables& tables, int captainId, int level) {
    return ByLevel(CostOf(tables, captainId)->lv_pices(), level);
}

int HirePrice(const Tables& tables, int captainId, int level) {
    return ByLevel(CostOf(tables, captainId)->lv_prices(), level);
}

// At the end of the list this repeats the last entry, so the result does not show that the captain
// can rise no further.
int CaptainLevelParts(const Tables& tables, int captainId, int level) {
    return ByLevel(CostOf(tables, captainId)->lv_pices(), level + 1);
}

int CaptainLevelPrice(const Tables& tables, int captainId, int level) {
    return ByLevel(CostOf(tables, captainId)->lv_prices(), level + 1);
}

// Adds up the steps after `level`, leaving out entry 0: with parts 10, 20, 30, 40 and level 1 it
// is 30 + 40 = 70. From the last level on it is 0.
int CaptainPartsRemaining(const Tables& tables, int captainId, int level) {
    const auto& parts = CostOf(tables, captainId)->lv_pices();
    int remaining = 0;
    for (int step = std::max(level + 1, 1); step < parts.size(); ++step) {
        remaining += parts[step];
    }
    return remaining;
}

// With parts 10, 20, 30, 40, entry 0 is not charged, so 55 pieces cover 20 and 50 but not 90,
// which gives level 2. Too few pieces for the first step still give 1.
int LevelPaidBy(const Config::captain_cost::Record& cost, int pieces) {
    int level = 1;
    int sum = 0;
    for (int next = 1; next < cost.lv_pices_size(); ++next) {
        sum += cost.lv_pices(next);
        if (pieces < sum) {
            break;
        }
        level = next;
    }
    return level;
}

} // namespace Rules
