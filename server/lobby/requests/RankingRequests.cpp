/*
 * Answers the weekly and the season ranking requests through one shared template, so both answer
 * types need `add_players` and `mutable_selfinfo`. The weekly answer adds the seconds left of the
 * week; the season's can be narrowed to friends and adds the purchases left in the season shop.
 */
#include "server/lobby/requests/Requests.h"
#include "server/records/FriendRecords.h"
#include "server/world/Rankings.h"
#include "server/world/Schedule.h"

namespace Server {
namespace {

/// Rows beyond these are not sent; the own entry is, with its true rank.
constexpr int ListedRanks = 200;

template <class Answer>
void FillRanking(const Caller& caller, Rankings::Column column, bool friendsOnly, Answer& answer) {
    // Unset means no narrowing; with `friendsOnly` it is set even if the list comes back empty.
    std::optional<std::vector<PlayerId>> among;
    if (friendsOnly) {
        among = FriendRecords::FriendsOf(caller.Game.Records, caller.Player().id());
    }
    const auto standings = Rankings::Rank(caller.Game, column, caller.Player().id(), ListedRanks, among);
    // Ranks follow the position in the list: the first row gets 1, the second 2.
    int rank = 0;
    for (const Account* player : standings.Top) {
        *answer.add_players() = Rankings::RowOf(caller.Game, *player, ++rank);
    }
    *answer.mutable_selfinfo() = Rankings::RowOf(caller.Game, caller.Me, standings.OwnRank);
}

void SendWeeklyRanking(const Caller& caller, const Msg::WeeklyRankMembersR&, Msg::WeeklyRankMembersA& answer) {
    FillRanking(caller, Rankings::Column::Week, false, answer);
    answer.set_refreshtime(Schedule::SecondsLeftOf(Schedule::Week));
}

void SendSeasonRanking(const Caller& caller, const Msg::TotalRankMembersR& request, Msg::TotalRankMembersA& answer) {
    FillRanking(caller, Rankings::Column::Season, request.isfriend(), answer);
    answer.set_shopremainingnum(SeasonShopRemaining(caller));
}

} // namespace

void AddRankingRequests(Router& router) {
    router.Add(SendWeeklyRanking);
    router.Add(SendSeasonRanking);
}

} // namespace Server
