/*
 * Orders clan members for the lists and turns a clan record into the form those lists hold. Both
 * sorts compare tuples, so a later field matters just when the earlier ones are equal.
 */
#include "ui/clan/page/MemberListHost.h"

#include "config/CfgMgr.h"
#include "rules/ClanEntry.h"

#include <algorithm>
#include <tuple>

// The minus signs make an ascending sort put high scores and jobs first, while state stays
// ascending: -2 comes before 0, and 0 before 3600. The id settles full ties, as this sort is not
// stable.
void ClanMembers::Sort(GameData::List<Msg::Player4Clan>& members) {
    const auto key = [](const Shared<Msg::Player4Clan>& member) {
        return std::tuple(-std::int64_t{member->score()}, -member->clanjob(), member->state(), member->id());
    };
    std::ranges::sort(members, [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

void ClanMembers::SortByJob(GameData::List<Msg::Player4Clan>& members) {
    const auto key = [](const Shared<Msg::Player4Clan>& member) {
        return std::tuple(-member->clanjob(), -std::int64_t{member->score()}, member->state(), member->id());
    };
    std::ranges::sort(members, [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

// Each entry is copied, so sorting the result leaves the clan's record alone.
GameData::List<Msg::Player4Clan> ClanMembers::Of(const Msg::ClanData& clan) {
    GameData::List<Msg::Player4Clan> members;
    for (const Msg::Player4Clan& member : clan.members()) {
        members.push_back(MakeShared<Msg::Player4Clan>(member));
    }
    return members;
}

std::optional<int> ClanMembers::RequiredScore(int requireScoreIdx) {
    return ClanEntry::RequiredScore(CfgMgr::All(), requireScoreIdx);
}

std::string ClanMembers::RequiredScoreText(int requireScoreIdx) {
    const std::optional<int> score = RequiredScore(requireScoreIdx);
    return score ? std::to_string(*score) : "-";
}
