/*
 * Looks up how large a parts request and its gifts may be, and what each piece earns, in one
 * donation record. A list is picked by quality and can then be read through `AtArena`, which turns
 * the null of an unknown quality into 0. The lists are the record's own, so the record must
 * outlive the pointers.
 */
#include "rules/Donations.h"

#include <cmath>

namespace Rules::Donations {

const List* RequestSizes(const Config::donate::Record& rules, int quality) {
    switch (quality) {
    case 1:
        return &rules.request_ordinary();
    case 2:
        return &rules.request_rare();
    case 3:
        return &rules.request_epic();
    case 4:
        return &rules.request_legend();
    default:
        return nullptr;
    }
}

const List* GiftCaps(const Config::donate::Record& rules, int quality) {
    switch (quality) {
    case 1:
        return &rules.donate_ordinary();
    case 2:
        return &rules.donate_rare();
    case 3:
        return &rules.donate_epic();
    case 4:
        return &rules.donate_legend();
    default:
        return nullptr;
    }
}

int AtArena(const List* list, int arena) {
    return list != nullptr && arena >= 0 && arena < list->size() ? list->Get(arena) : 0;
}

int ScoreOf(const Config::donate::Record& rules, int quality) {
    const float factor = std::pow(static_cast<float>(rules.diff_rate()), static_cast<float>(quality - 1));
    // The power is cut, not the rate: a rate of 1.5 at quality 3 gives 2.25, which counts as 2.
    return rules.quest_score() * static_cast<int>(factor);
}

int RewardOf(const Config::donate::Record& rules, int quality) {
    return AtArena(&rules.reward_contribution(), quality);
}

} // namespace Rules::Donations
