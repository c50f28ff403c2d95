// The activity information, the pass sale of a season's first days, and the new player's score: a tier of
// `new_player_score` for each best score reached, claimed in order for the first two weeks.

#include "engine/core/strings/Strings.h"
#include "rules/RewardNumberings.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestPieces.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <algorithm>

namespace Server {
namespace {

constexpr int NewPlayerScoreDays = 14;
/// The pass VIP is on sale for the first days of each season.
constexpr int PassSaleDays = 3;

// Full days of seconds from the moment of joining, not calendar days: who joined at noon has until
// noon two weeks later.
std::int64_t NewPlayerScoreEnd(const Account& account) {
    return account.joined_at() + (NewPlayerScoreDays * Schedule::Day);
}

// After the two weeks the message stays unset, rather than being sent with no time left.
void FillNewPlayerScore(const Caller& caller, Msg::GetActiveInfoA& answer) {
    if (NewPlayerScoreEnd(caller.Me) <= WorldClock::Now()) {
        return;
    }
    Msg::NewPlayerScoreActive& active = *answer.mutable_newplayeractive();
    active.set_receiveindex(caller.Me.new_player_score_claimed());
    active.set_endtime(WorldClock::SecondsUntil(NewPlayerScoreEnd(caller.Me)));
}

/// The seconds left of the season's pass sale, or none once its days are over.
void FillPassSale(Msg::GetActiveInfoA& answer) {
    using namespace Schedule;
    // The seconds since the season began. One day in, 3 days less 1 leaves 2 days of sale; on the
    // fifth day the difference is negative and becomes 0.
    const int intoSeason = Season - SecondsLeftOf(Season);
    answer.set_bpactiveendtime(std::max(PassSaleDays * Day - intoSeason, 0));
}

} // namespace

// The way to the player's top-up progress for both the display and the claim, so neither works on
// last season's sums. A new season sets the charged tokens to 0 and forgets the claims.
TopUpProgress& TopUp(const Caller& caller) {
    TopUpProgress& topUp = *caller.Me.mutable_top_up();
    if (topUp.season() != Schedule::CurrentPeriod(Schedule::Season)) {
        topUp.set_season(Schedule::CurrentPeriod(Schedule::Season));
        topUp.set_charged(0);
        topUp.clear_claimed();
    }
    // Done at each call and not only at a new season, so that an account stored when the table had
    // fewer rows gets an unclaimed slot for each new one.
    topUp.mutable_claimed()->Resize(caller.Game.Data.Get<Config::top_up>()->records_size(), false);
    return topUp;
}

namespace {

void FillTopUp(const Caller& caller, Msg::GetActiveInfoA& answer) {
    const TopUpProgress& topUp = TopUp(caller);
    Msg::TopUpActive& active = *answer.mutable_topupacive();
    active.set_haschargetoken(topUp.charged());
    std::vector<std::string> states;
    for (const bool claimed : topUp.claimed()) {
        // One digit for each tier in table order, such as "1,0,0" when only the first is claimed.
        states.push_back(claimed ? "1" : "0");
    }
    active.set_states(Join(states, ","));
    // The length of a whole season, not what is left of the current one.
    const int days = Schedule::Season / Schedule::Day;
    active.set_topupactivetime(fmt::format("{}天", days));
}

void ReceiveTopUp(const Caller& caller, const Msg::ReceiveTopUpRewardR& request, Msg::ReceiveTopUpRewardA& answer) {
    TopUpProgress& topUp = TopUp(caller);
    const auto tier = caller.Game.Data.Find<Config::top_up>(request.index());
    // The index comes from the client and is used as a slot, so finding the row is not enough: it
    // must also lie within `claimed`. For an unknown index the slot is 0, but `isDue` stops at
    // `isKnown` before reading it.
    const bool isKnown = tier != nullptr && request.index() >= 1 && request.index() <= topUp.claimed_size();
    const int slot = isKnown ? request.index() - 1 : 0;
    // The charged tokens are compared and not spent, so one sum can open several tiers, and they
    // can be claimed in any order.
    const bool isDue = isKnown && !topUp.claimed(slot) && topUp.charged() >= tier->token();
    if (isDue) {
        Wallet wallet(caller);
        wallet.Grant(RewardNumberings::TopUp(tier->type_id(), tier->reward_id(), tier->num()));
        if (tier->reward_gem() > 0) {
            wallet.Grant(Reward::Of(Currency::Gems, tier->reward_gem()));
        }
        topUp.set_claimed(slot, true);
    }
    answer.set_success(isDue);
}

void SendActivities(const Caller& caller, const Msg::GetActiveInfoR&, Msg::GetActiveInfoA& answer) {
    // The first request for activities starts the new player's two weeks. This must come before
    // `FillNewPlayerScore`: with a joining time of 0 the end would lie far in the past and nothing
    // would be shown.
    if (caller.Me.joined_at() == 0) {
        caller.Me.set_joined_at(WorldClock::Now());
    }
    FillExclusivePacks(caller, answer);
    FillSignInActivities(caller, answer);
    FillNewPlayerScore(caller, answer);
    FillTopUp(caller, answer);
    FillAnniversary(caller, answer);
    FillPassSale(answer);
}

void ReceiveNewPlayerScore(const Caller& caller, const Msg::ReceiveNewPlayerScoreRewardR& request,
                           Msg::ReceiveNewPlayerScoreRewardA& answer) {
    const auto row = caller.Game.Data.Find<Config::new_player_score>(request.index());
    // With two tiers claimed only index 3 passes, so a repeated request or a skipped tier is
    // refused.
    const bool isNext = request.index() == caller.Me.new_player_score_claimed() + 1;
    const bool isDue = row != nullptr && isNext && caller.Player().bestscore() >= row->need_score() &&
                       NewPlayerScoreEnd(caller.Me) > WorldClock::Now();
    if (isDue) {
        const Reward reward = RewardNumberings::ChestTable(row->type_id(), row->reward_id(), row->num(), false);
        // The answer can show the pieces of a chest, so a chest goes through `ChestPieces`; other
        // rewards go straight to the wallet.
        if (reward.Kind == RewardKind::Chest) {
            ChestPieces held = ChestPieces::GrantOnly(caller, reward);
            answer.mutable_pices()->Swap(&held.Pieces);
        } else {
            Wallet(caller).Grant(reward);
        }
        caller.Me.set_new_player_score_claimed(request.index());
    }
    answer.set_rlt(isDue ? Msg::ReceiveNewPlayerScoreRewardA::Success
                         : Msg::ReceiveNewPlayerScoreRewardA::Err_BadIndex);
    // Set after the claim and also on a refusal, so the client learns the count that stands in the
    // account either way.
    answer.set_receiveindex(caller.Me.new_player_score_claimed());
}

} // namespace

void AddActivityRequests(Router& router) {
    router.Add(SendActivities);
    router.Add(ReceiveNewPlayerScore);
    router.Add(ReceiveTopUp);
}

} // namespace Server
