// The advert ladder: a reward of `other` for each advert watched, in order, `ad_gem_times` a day; the last a chest.

#include "rules/AdvertLadder.h"
#include "server/lobby/requests/ChestPieces.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

void ReceiveAdGem(const Caller& caller, const Msg::ReceiveAdGemR& request, Msg::ReceiveAdGemA& answer) {
    // Must run before the count is read, or the first advert of a new day would be judged by what
    // was left of the day before.
    FillAdverts(caller, caller.Player());
    const auto rungs = caller.Game.Data.Settings<Config::other>();
    Msg::Player& player = caller.Player();
    const int watched = AdvertLadder::Watched(caller.Game.Data, player.adgemremainingtimes());
    // The index counts from 1 and the rungs from 0: after two adverts only index 3 is taken, and
    // it pays rung 2. The number of rungs and the adverts a day are separate settings, so both
    // limits are checked.
    if (request.index() != watched + 1 || watched >= rungs->main_ad_rewards_type_size() ||
        player.adgemremainingtimes() < 1) {
        answer.set_rlt(Msg::ReceiveAdGemA::IndexErr);
        return;
    }
    const int rung = watched;
    const Reward reward = AdvertLadder::RewardOf(caller.Game.Data, rung);
    const std::vector<Reward> granted = Wallet(caller).Grant(reward);
    if (reward.Kind == RewardKind::Chest) {
        ChestPieces held = ChestPieces::Of(granted);
        answer.mutable_pices()->Swap(&held.Pieces);
        answer.set_chestgold(held.Gold);
    }
    // This is also what moves the ladder on, since `watched` is worked out from the adverts that
    // remain.
    player.set_adgemremainingtimes(player.adgemremainingtimes() - 1);
    answer.set_rlt(Msg::ReceiveAdGemA::Success);
}

} // namespace

// The count is kept in the caller's account, and renewed there on a new day. `player` is the
// message to fill, which may be another one than the account's own, so the count is copied to it
// at the end.
void FillAdverts(const Caller& caller, Msg::Player& player) {
    if (caller.Me.ad_gem_day() != Schedule::CurrentPeriod(Schedule::Day)) {
        caller.Me.set_ad_gem_day(Schedule::CurrentPeriod(Schedule::Day));
        caller.Player().set_adgemremainingtimes(caller.Game.Data.Settings<Config::other>()->ad_gem_times());
    }
    player.set_adgemremainingtimes(caller.Player().adgemremainingtimes());
}

void AddAdvertRequests(Router& router) {
    router.Add(ReceiveAdGem);
}

} // namespace Server
