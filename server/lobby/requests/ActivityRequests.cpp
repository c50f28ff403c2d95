// The activity information, and the new player's score: a tier of `new_player_score` for each best score reached,
// claimed in order for the first two weeks.

#include "rules/RewardNumberings.h"
#include "server/lobby/Schedule.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"
#include "server/world/WorldClock.h"

namespace Server {
namespace {

constexpr int NewPlayerScoreDays = 14;

std::int64_t NewPlayerScoreEnd(const Account& account) {
    return account.joined_at() + (NewPlayerScoreDays * Schedule::Day);
}

void FillNewPlayerScore(const Caller& caller, Msg::GetActiveInfoA& answer) {
    if (NewPlayerScoreEnd(caller.Me) <= WorldClock::Now()) {
        return;
    }
    Msg::NewPlayerScoreActive& active = *answer.mutable_newplayeractive();
    active.set_receiveindex(caller.Me.new_player_score_claimed());
    active.set_endtime(WorldClock::SecondsUntil(NewPlayerScoreEnd(caller.Me)));
}

void SendActivities(const Caller& caller, const Msg::GetActiveInfoR&, Msg::GetActiveInfoA& answer) {
    if (caller.Me.joined_at() == 0) {
        caller.Me.set_joined_at(WorldClock::Now());
    }
    FillSignInActivities(caller, answer);
    FillNewPlayerScore(caller, answer);
}

/// Pieces of the reward that a chest held, as the answer carries them.
void AddPieces(const std::vector<Reward>& granted, Msg::ReceiveNewPlayerScoreRewardA& answer) {
    for (const Reward& reward : granted) {
        if (reward.Kind == RewardKind::CaptainPart) {
            Msg::Pice& piece = *answer.add_pices();
            piece.set_capcfgid(reward.Id);
            piece.set_picecnt(static_cast<int>(reward.Count));
        } else if (reward.Kind == RewardKind::ShipModulePart) {
            Msg::Pice& piece = *answer.add_pices();
            piece.set_shipcfgid(reward.Id);
            piece.set_picetype(static_cast<Msg::ModuleType>(reward.Module));
            piece.set_picecnt(static_cast<int>(reward.Count));
        }
    }
}

void ReceiveNewPlayerScore(const Caller& caller, const Msg::ReceiveNewPlayerScoreRewardR& request,
                           Msg::ReceiveNewPlayerScoreRewardA& answer) {
    const auto row = caller.Game.Data.Find<Config::new_player_score>(request.index());
    const bool isNext = request.index() == caller.Me.new_player_score_claimed() + 1;
    const bool isDue = row != nullptr && isNext && caller.Player().bestscore() >= row->need_score() &&
                       NewPlayerScoreEnd(caller.Me) > WorldClock::Now();
    if (isDue) {
        const Reward reward = RewardNumberings::ChestTable(row->type_id(), row->reward_id(), row->num(), false);
        AddPieces(Wallet(caller).Grant(reward), answer);
        caller.Me.set_new_player_score_claimed(request.index());
    }
    answer.set_rlt(isDue ? Msg::ReceiveNewPlayerScoreRewardA::Success
                         : Msg::ReceiveNewPlayerScoreRewardA::Err_BadIndex);
    answer.set_receiveindex(caller.Me.new_player_score_claimed());
}

} // namespace

void AddActivityRequests(Router& router) {
    router.Add(SendActivities);
    router.Add(ReceiveNewPlayerScore);
}

} // namespace Server
