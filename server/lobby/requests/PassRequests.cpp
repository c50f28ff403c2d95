// The battle pass: a season's levels of `battle_pass_reward`, reached by the score that battles bring and unlocked
// one a day from the eighth, each with a free reward and one for the pass VIP.

#include "engine/core/strings/Strings.h"
#include "rules/PassLevels.h"
#include "rules/RewardNumberings.h"
#include "server/lobby/requests/ChestPieces.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <set>

namespace Server {
namespace {

using namespace Schedule;

// Keeps each account's progress through the current season and answers the requests to view it,
// take a reward or buy the next level. The handlers and the functions that battles and payments
// call all reach the progress through Pass, which starts it afresh when the season has turned.
// Score and states live in the account, while the level list is worked out from the tables on each
// call. SendPass must come first in a season: it marks the season as shown, and until then
// ReceivePassReward and QuickLevelUp answer Err_HasNewSeason.
constexpr int UnlockedOnTheFirstDay = 8;
constexpr int WinScore = 15;
constexpr int OtherScore = 8;

using PassLevels::Level;

/// The table's seasons repeat, so that every season finds its levels.
int TableSeason(const Tables& tables) {
    // The set counts distinct seasons, because a season has a row for each of its levels. With 3
    // seasons in the table and a current period of 7, the result is 7 % 3 + 1 = 2, so the table
    // must number its seasons from 1 without gaps. An empty table counts as 1, which avoids a
    // division by zero.
    std::set<int> seasons;
    for (const auto& row : tables.Get<Config::battle_pass_reward>()->records()) {
        seasons.insert(row.season());
    }
    const auto count = static_cast<std::int64_t>(std::max<std::size_t>(seasons.size(), 1));
    return static_cast<int>((CurrentPeriod(Season) % count) + 1);
}

std::vector<Level> Levels(const Tables& tables) {
    return PassLevels::Of(tables, TableSeason(tables));
}

PassProgress& Pass(const Tables& tables, Account& account) {
    PassProgress& pass = *account.mutable_pass();
    // The shown season outlives the reset, so that the handlers can still tell that the player has
    // not seen the new one.
    if (pass.season() != CurrentPeriod(Season)) {
        const std::int64_t shown = pass.shown_season();
        pass.Clear();
        pass.set_season(CurrentPeriod(Season));
        pass.set_shown_season(shown);
    }
    // There is one state for each level, 0 while nothing is taken. Resizing on every call lets the
    // handlers index states with any slot that is valid in Levels, even after the table has grown
    // or shrunk.
    pass.mutable_states()->Resize(static_cast<int>(Levels(tables).size()), 0);
    return pass;
}

int UnlockedLevels() {
    // Whole days gone by in the season are added to the first day's eight: three and a half days
    // in, 8 + 3 = 11. The number is not capped at the count of levels, so a bound on the level
    // itself has to be checked apart.
    return UnlockedOnTheFirstDay + ((Season - SecondsLeftOf(Season)) / Day);
}

void SendPass(const Caller& caller, const Msg::GetBattlePassInfoR&, Msg::GetBattlePassInfoA& answer) {
    PassProgress& pass = Pass(caller.Game.Data, caller.Me);
    pass.set_shown_season(CurrentPeriod(Season));
    answer.set_seasonunlockindex(UnlockedLevels());
    answer.set_curscore(pass.score());
    answer.set_vipstate(pass.vip_state());
    answer.set_season(TableSeason(caller.Game.Data));
    std::vector<std::string> states;
    for (const int state : pass.states()) {
        states.push_back(std::to_string(state));
    }
    answer.set_receiveprogress(Join(states, ","));
    answer.set_seasonendtime(SecondsLeftOf(Season));
    answer.set_nextseasonbegintime(SecondsLeftOf(Season));
}

void ReceivePassReward(const Caller& caller, const Msg::ReceiveBattlePassRewardR& request,
                       Msg::ReceiveBattlePassRewardA& answer) {
    using Answer = Msg::ReceiveBattlePassRewardA;
    PassProgress& pass = Pass(caller.Game.Data, caller.Me);
    const std::vector<Level> levels = Levels(caller.Game.Data);
    if (pass.shown_season() != CurrentPeriod(Season)) {
        answer.set_rlt(Answer::Err_HasNewSeason);
        return;
    }
    if (request.index() < 1 || request.index() > std::ssize(levels)) {
        answer.set_rlt(Answer::Other);
        return;
    }
    // Requests number the levels from 1, the lists from 0.
    const int slot = request.index() - 1;
    const Level& level = levels[slot];
    // The states are compared by order: a level whose free reward is taken stays open for the paid
    // one, and BothTaken closes it for either. A level without a row for the wanted reward is
    // answered as already received.
    const int state = pass.states(slot);
    const auto* row = request.isvipreward() ? level.Paid : level.Free;
    if (pass.score() < level.NeedScore || request.index() > UnlockedLevels()) {
        answer.set_rlt(Answer::Err_ScoreNotEnough);
    } else if (request.isvipreward() && !PassLevels::HoldsVip(pass.vip_state())) {
        answer.set_rlt(Answer::Err_NotVip);
    } else if (row == nullptr || state >= (request.isvipreward() ? PassLevels::BothTaken : PassLevels::FreeTaken)) {
        answer.set_rlt(Answer::Err_HasReceived);
    } else {
        const Reward reward = RewardNumberings::Pass(row->type(), row->reward_id(), row->num(), row->module_type());
        const std::vector<Reward> granted = Wallet(caller).Grant(reward);
        if (reward.Kind == RewardKind::Chest) {
            ChestPieces held = ChestPieces::Of(granted);
            answer.mutable_pices()->Swap(&held.Pieces);
            answer.set_chestgold(held.Gold);
        }
        // The paid reward completes the level, the free one with it.
        pass.set_states(slot, request.isvipreward() ? PassLevels::BothTaken : PassLevels::FreeTaken);
        answer.set_rlt(Answer::Success);
    }
}

void QuickLevelUp(const Caller& caller, const Msg::BattlePassQuickLvUpR& request, Msg::BattlePassQuickLvUpA& answer) {
    using Answer = Msg::BattlePassQuickLvUpA;
    PassProgress& pass = Pass(caller.Game.Data, caller.Me);
    const std::vector<Level> levels = Levels(caller.Game.Data);
    // Here the index is used as a slot without subtracting 1, and it starts at 1 because the level
    // before it is read too. With needs of 0, 100 and 250 and a score of 120, index 2 is for sale
    // and lifts the score to 250, while index 1 is refused as reached. The day's unlocking is not
    // asked about, but ReceivePassReward still holds the reward back until then.
    const int slot = request.index();
    if (pass.shown_season() != CurrentPeriod(Season)) {
        answer.set_rlt(Answer::Err_HasNewSeason);
    } else if (slot < 1 || slot >= std::ssize(levels)) {
        answer.set_rlt(Answer::Other);
    } else if (!PassLevels::HoldsVip(pass.vip_state())) {
        answer.set_rlt(Answer::Err_NotVip);
    } else if (pass.score() >= levels[slot].NeedScore || pass.score() < levels[slot - 1].NeedScore) {
        // Only the level in progress can be bought.
        answer.set_rlt(Answer::Err_HasUnlock);
    } else if (!Wallet(caller).Pay(Reward::Of(Currency::RmbToken, levels[slot].Free->need_token()))) {
        answer.set_rlt(Answer::Err_TokenNotEnough);
    } else {
        pass.set_score(levels[slot].NeedScore);
        answer.set_rlt(Answer::Success);
    }
    answer.set_curscore(pass.score());
    answer.set_currmbtoken(static_cast<int>(caller.Player().rmbtoken()));
}

} // namespace

int CountBattleForPass(const Tables& tables, Account& account, bool won) {
    const int score = won ? WinScore : OtherScore;
    // Pass comes before the score is added, so the first battle after a turn counts towards the
    // new season.
    PassProgress& pass = Pass(tables, account);
    pass.set_score(pass.score() + score);
    return score;
}

bool IsPassVipOnSale(const Tables& tables, Account& account, int iapRow) {
    return PassLevels::IsVipOnSale(Pass(tables, account).vip_state(), iapRow);
}

Msg::BuyBattlePassVipA GrantPassVip(const Tables& tables, Account& account, int iapRow) {
    PassProgress& pass = Pass(tables, account);
    if (iapRow == PassLevels::LargerVipOffer) {
        const std::vector<Level> levels = Levels(tables);
        const int quickOpen = tables.Settings<Config::battle_pass_config>()->vip_quick_open_num();
        // The larger offer adds the need_score of the next quickOpen levels to the score instead
        // of jumping to a threshold, so progress within a level is kept. At a score of 120, two
        // levels of 100 each make it 320. Near the end of the list fewer levels are left and the
        // loop stops there.
        const auto inProgress =
            std::ranges::find_if(levels, [&](const Level& level) { return level.NeedScore > pass.score(); });
        int added = 0;
        for (auto level = inProgress; level != levels.end() && level - inProgress < quickOpen; ++level) {
            added += level->Free->need_score();
        }
        pass.set_score(pass.score() + added);
        pass.set_vip_state(PassLevels::LargerVip);
    } else if (iapRow == PassLevels::PlainVipOffer) {
        // The maximum keeps a plain offer from lowering a larger pass already held.
        pass.set_vip_state(std::max<int>(pass.vip_state(), PassLevels::PlainVip));
    }
    Msg::BuyBattlePassVipA delivery;
    delivery.set_curscore(pass.score());
    delivery.set_seasonunlockindex(UnlockedLevels());
    delivery.set_vipstate(pass.vip_state());
    return delivery;
}

void AddPassRequests(Router& router) {
    router.Add(SendPass);
    router.Add(ReceivePassReward);
    router.Add(QuickLevelUp);
}

} // namespace Server
