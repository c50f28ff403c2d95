/*
 * Builds a season's levels in one walk over the table and answers questions about passes and taken
 * rewards from plain numbers, keeping no state.
 */
#include "rules/PassLevels.h"

std::vector<PassLevels::Level> PassLevels::Of(const Tables& tables, int season) {
    std::vector<Level> levels;
    int sum = 0;
    for (const auto& row : tables.Get<Config::battle_pass_reward>()->records()) {
        if (row.season() != season) {
            continue;
        }
        if (row.is_buy() == 0) {
            // Scores of 100 and 150 give levels that need 100 and 250.
            sum += row.need_score();
            levels.push_back({&row, nullptr, sum});
        } else if (row.index() >= 1 && row.index() <= std::ssize(levels)) {
            // `index` counts from 1, and the level must already be in the list: a paid row that
            // stands before its free row is passed over.
            levels[row.index() - 1].Paid = &row;
        }
    }
    return levels;
}

bool PassLevels::IsVipOnSale(int vip, int iapRow) {
    if (iapRow == LargerVipOffer) {
        return vip < LargerVip;
    }
    return iapRow == PlainVipOffer && vip == NoVip;
}

bool PassLevels::HoldsVip(int vip) {
    return vip >= PlainVip;
}

bool PassLevels::HasRewardToTake(int state, int level, int vip) {
    return state == NothingTaken || (state == FreeTaken && level > 0 && HoldsVip(vip));
}

bool PassLevels::IsDone(int state, int level, int vip) {
    return state == BothTaken || (HoldsVip(vip) && level == 0 && state == FreeTaken);
}
