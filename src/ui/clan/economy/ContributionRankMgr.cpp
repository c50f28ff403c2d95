/*
 * Copies an answer's members, ranks them by contribution from high to low, and shows a row for
 * each.
 */
#include "ui/clan/economy/ContributionRankMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"

REGISTER(ContributionRankMgr);

void ContributionRankMgr::Init(const Msg::TodayContributionRankA& answer) {
    Members.clear();
    for (const Msg::Player4Clan& member : answer.members()) {
        Members.push_back(MakeShared<Msg::Player4Clan>(member));
    }
    // The minus sign makes the ascending sort put the highest first, and equal contributions go by
    // the lower id: 80, then 50 with id 7, then 50 with id 9. Widening comes before the negation
    // so that it cannot overflow an int.
    const auto key = [](const Shared<Msg::Player4Clan>& member) {
        return std::pair(-std::int64_t{member->contribution()}, member->id());
    };
    std::ranges::sort(Members, [&](const auto& a, const auto& b) { return key(a) < key(b); });
    ListView->Show(static_cast<int>(Members.size()));
}
