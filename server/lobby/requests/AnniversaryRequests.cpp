// The anniversary, on days 8 to 21 of a season: a token for each battle, ten a day, traded for the rows of
// `sp_active`.

#include "engine/core/strings/Strings.h"
#include "rules/RewardNumberings.h"
#include "server/lobby/requests/ChestPieces.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <ctime>

namespace Server {
namespace {

using namespace Schedule;

constexpr int FirstDay = 7; ///< Counted from 0.
// The last day is included, so the event runs for 14 days.
constexpr int LastDay = 20;
constexpr int TokensADay = 10;

// Whole days since the season began, rounded down: 7 days and 5 hours into it gives 7.
int DayOfSeason() {
    return (Season - SecondsLeftOf(Season)) / Day;
}

bool IsOn() {
    return DayOfSeason() >= FirstDay && DayOfSeason() <= LastDay;
}

// Month and day in the server's local time zone, such as "03.08".
std::string DateText(std::int64_t moment) {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}.{:02}", local.tm_mon + 1, local.tm_mday);
}

/// A new season begins it again, and a new day the tokens of the day.
AnniversaryProgress& Anniversary(const Tables& tables, Account& account) {
    AnniversaryProgress& anniversary = *account.mutable_anniversary();
    if (anniversary.season() != CurrentPeriod(Season)) {
        // Clears the tokens and the trades as well, so unspent tokens do not carry over into the
        // next season.
        anniversary.Clear();
        anniversary.set_season(CurrentPeriod(Season));
    }
    if (anniversary.day() != CurrentPeriod(Day)) {
        anniversary.set_day(CurrentPeriod(Day));
        anniversary.set_today_got(0);
    }
    // Gives every row of the table a count, also for an account stored when the table was shorter.
    // `ExchangeItem` and the list sent to the client rely on this.
    anniversary.mutable_exchanged()->Resize(tables.Get<Config::sp_active>()->records_size(), 0);
    return anniversary;
}

void ExchangeItem(const Caller& caller, const Msg::ExchangeAnniversaryItemR& request,
                  Msg::ExchangeAnniversaryItemA& answer) {
    AnniversaryProgress& anniversary = Anniversary(caller.Game.Data, caller.Me);
    const auto row = caller.Game.Data.Find<Config::sp_active>(request.cfgid());
    if (!IsOn() || row == nullptr) {
        answer.set_rlt(Msg::ExchangeAnniversaryItemA::Other);
        return;
    }
    // The ids of `sp_active` must run from 1 without gaps, because the counts are kept by row.
    const int slot = request.cfgid() - 1;
    // The limit is checked before the price, so a player who has taken a row as often as allowed
    // hears that, even if he also lacks the tokens.
    if (anniversary.exchanged(slot) >= row->max_num()) {
        answer.set_rlt(Msg::ExchangeAnniversaryItemA::Err_NotEnough);
        return;
    }
    if (anniversary.tokens() < row->cost()) {
        answer.set_rlt(Msg::ExchangeAnniversaryItemA::Err_NotEnoughToken);
        return;
    }
    // Nothing is taken before all the checks have passed; the tokens and the trade are then booked
    // before the reward is granted.
    anniversary.set_tokens(anniversary.tokens() - row->cost());
    anniversary.set_exchanged(slot, anniversary.exchanged(slot) + 1);
    const Reward reward = RewardNumberings::ChestTable(row->type_id(), row->reward_id(), row->num(), true);
    if (reward.Kind == RewardKind::Chest) {
        ChestPieces held = ChestPieces::GrantOnly(caller, reward);
        answer.mutable_pices()->Swap(&held.Pieces);
    } else {
        Wallet(caller).Grant(reward);
    }
    answer.set_rlt(Msg::ExchangeAnniversaryItemA::Success);
}

} // namespace

void FillAnniversary(const Caller& caller, Msg::GetActiveInfoA& answer) {
    // Outside the event the message stays unset.
    if (!IsOn()) {
        return;
    }
    const AnniversaryProgress& anniversary = Anniversary(caller.Game.Data, caller.Me);
    Msg::AnniversaryActive& active = *answer.mutable_anniversaryactive();
    active.set_token(anniversary.tokens());
    active.set_todayhasget(anniversary.today_got());
    std::vector<std::string> counts;
    for (const int count : anniversary.exchanged()) {
        counts.push_back(std::to_string(count));
    }
    active.set_hasexchangenum(Join(counts, ","));
    // The begin is found by going back one season from the next turn. For a season that begins at
    // midnight on 1 March the text is "03.08-03.21": the end is 21 days on, less one second, which
    // keeps it on the last day.
    const std::int64_t seasonBegin = NextTurnOf(Season) - Season;
    active.set_activetime(fmt::format("{}-{}", DateText(seasonBegin + (FirstDay * Day)),
                                      DateText(seasonBegin + ((LastDay + 1) * Day) - 1)));
}

// The limit rests on `today_got`, which trading does not lower, so spending tokens makes no room
// for more that day. The eleventh battle adds nothing.
void CountBattleForAnniversary(const Tables& tables, Account& account) {
    if (!IsOn()) {
        return;
    }
    AnniversaryProgress& anniversary = Anniversary(tables, account);
    if (anniversary.today_got() < TokensADay) {
        anniversary.set_today_got(anniversary.today_got() + 1);
        anniversary.set_tokens(anniversary.tokens() + 1);
    }
}

void AddAnniversaryRequests(Router& router) {
    router.Add(ExchangeItem);
}

} // namespace Server
