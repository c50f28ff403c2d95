// The sign-ins: the new player's, one day after another; the time-limited one in the first week of a season; and the
// daily one, whose 28 items are drawn afresh for each cycle and whose missed days can be made up for gems.

#include "rules/Fleet.h"
#include "rules/RewardNumberings.h"
#include "server/Draw.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <ctime>

namespace Server {
namespace {

using namespace Schedule;

constexpr int TimeLimitedDays = 7;
constexpr int DailyItems = 28;

/// The `type_id` of the table `sign`.
enum DailyKind { DailyGems = 1, DailyGold, DailyShipParts, DailyCaptainParts };

// The result numbers the day and is not a moment in seconds. The daily fields hold such numbers
// and are compared with this, while the fields ending in next_at hold moments and are compared
// with the clock.
std::int64_t Today() {
    return PeriodOf(WorldClock::Now(), Day);
}

/// A claim that is due now is due in 0 seconds: the client offers it only once its time is no longer ahead. Nothing
/// asks again when it comes, so a 0 here costs no requests.
int SecondsUntil(std::int64_t moment) {
    return static_cast<int>(std::max<std::int64_t>(0, moment - WorldClock::Now()));
}

/// "12.01", the local month and day of a moment.
std::string DateText(std::int64_t moment) {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}.{:02}", local.tm_mon + 1, local.tm_mday);
}

SignInProgress& Progress(const Caller& caller) {
    return *caller.Me.mutable_sign_in();
}

// The new player's sign-in

/// A sign-in whose days are all claimed has no claim to come today.
std::int64_t NextClaimAt(int claimed, int days, std::int64_t nextAt) {
    // Without this a finished sign-in would pass on a moment that is soon in the past, which
    // SecondsUntil turns into 0, the sign of a claim that is due.
    return claimed >= days ? NextTurnOf(Day) : nextAt;
}

void FillNewSign(const Caller& caller, Msg::GetActiveInfoA& answer) {
    const SignInProgress& progress = Progress(caller);
    const int days = caller.Game.Data.Get<Config::new_sign>()->records_size();
    answer.set_newsignindex(progress.new_sign_days());
    answer.set_newsignnexttime(SecondsUntil(NextClaimAt(progress.new_sign_days(), days, progress.new_sign_next_at())));
}

void ReceiveNewSign(const Caller& caller, const Msg::ReceiveNewSignR& request, Msg::ReceiveNewSignA& answer) {
    SignInProgress& progress = Progress(caller);
    const auto row = caller.Game.Data.Find<Config::new_sign>(request.index());
    // The request must name the day right after the last claimed one: with 3 claimed only 4 is
    // accepted, and sending 4 again fails because the count is then 4. A new player's next_at is
    // 0, so the first day is due at once. The row is tested here because only a due claim reads
    // it.
    const bool isDue = request.index() == progress.new_sign_days() + 1 &&
                       progress.new_sign_next_at() <= WorldClock::Now() && row != nullptr;
    if (isDue) {
        Wallet(caller).Grant(RewardNumberings::Sign(row->type_id(), row->reward_id(), row->num(), row->param(), false));
        progress.set_new_sign_days(request.index());
        progress.set_new_sign_next_at(NextTurnOf(Day));
    }
    answer.set_success(isDue);
    answer.set_newsignindex(progress.new_sign_days());
    answer.set_newsignnexttime(SecondsUntil(progress.new_sign_next_at()));
}

// The time-limited sign-in

/// The days of the season that have begun, counting today.
int DayOfSeason() {
    // The division drops the part of a day, so the result is 0 through the first day of the season
    // and 6 through the seventh, and IsTimeLimitedOn holds for exactly TimeLimitedDays days.
    return (Season - SecondsLeftOf(Season)) / Day;
}

bool IsTimeLimitedOn() {
    return DayOfSeason() < TimeLimitedDays;
}

/// A new season begins the sign-in again.
void RollTimeLimited(SignInProgress& progress) {
    // The season is stored with the progress, so the reset happens once for each season. Both
    // callers run this before they read the counts, or they would see those of an earlier season.
    if (progress.time_limited_season() != CurrentPeriod(Season)) {
        progress.set_time_limited_season(CurrentPeriod(Season));
        progress.set_time_limited_days(0);
        progress.set_time_limited_next_at(0);
    }
}

void FillTimeLimitedSign(const Caller& caller, Msg::GetActiveInfoA& answer) {
    if (!IsTimeLimitedOn()) {
        return;
    }
    SignInProgress& progress = Progress(caller);
    RollTimeLimited(progress);
    Msg::TimeLimitSign& sign = *answer.mutable_timelimitsign();
    sign.set_timelimitsignindex(progress.time_limited_days());
    sign.set_timelimitsignnexttime(
        SecondsUntil(NextClaimAt(progress.time_limited_days(), TimeLimitedDays, progress.time_limited_next_at())));
    const std::int64_t begin = NextTurnOf(Season) - Season;
    // One second is taken off so that the range ends on its last day and not on the day after: a
    // season that starts at local midnight on 1 December shows "12.01-12.07".
    sign.set_timelimitsigntime(fmt::format("{}-{}", DateText(begin), DateText(begin + (TimeLimitedDays * Day) - 1)));
}

void ReceiveTimeLimitedSign(const Caller& caller, const Msg::ReceiveTimeLimitSignR& request,
                            Msg::ReceiveTimeLimitSignA& answer) {
    SignInProgress& progress = Progress(caller);
    RollTimeLimited(progress);
    const auto row = caller.Game.Data.Find<Config::time_limit_sign>(request.index());
    const bool isDue = IsTimeLimitedOn() && request.index() == progress.time_limited_days() + 1 &&
                       progress.time_limited_next_at() <= WorldClock::Now() && row != nullptr;
    if (isDue) {
        Wallet(caller).Grant(RewardNumberings::Sign(row->type_id(), row->reward_id(), row->num(), row->param(), true));
        progress.set_time_limited_days(request.index());
        progress.set_time_limited_next_at(NextTurnOf(Day));
    }
    answer.set_success(isDue);
    answer.set_signindex(progress.time_limited_days());
    answer.set_signnexttime(SecondsUntil(progress.time_limited_next_at()));
}

// The daily sign-in

/// An id of that table, of the quality, that the player's arena has opened; the nearest lower quality if none.
template <class Table>
int DrawOfQuality(const Caller& caller, int quality) {
    const int arena = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    for (; quality >= 1; --quality) {
        std::vector<int> ids;
        for (const auto& row : caller.Game.Data.Get<Table>()->records()) {
            if (row.quality() == quality && row.unlock_arena() <= arena) {
                ids.push_back(row.id());
            }
        }
        if (!ids.empty()) {
            return caller.Game.Random.Pick(ids);
        }
    }
    // Reached when neither the asked quality nor a lower one has a row open to the player; id 1 is
    // then given without a lookup.
    return 1;
}

Msg::SignItem DrawDailyItem(const Caller& caller, int arena) {
    const auto& rows = caller.Game.Data.Get<Config::sign>()->records();
    std::vector<float> weights;
    for (const auto& row : rows) {
        weights.push_back(row.probability());
    }
    // DrawByWeight gives a position in its list, so the weights must stay in the order of the
    // rows.
    const auto& row = rows.at(DrawByWeight(caller.Game.Random, weights));
    // The position drawn serves as the quality and also picks the entry of quality_num_rate below.
    // It is drawn for gems and gold too, which do not use it.
    const int quality = DrawByWeight(caller.Game.Random, row.quality_prob());
    const int base = Entry(row.num(), arena);
    Msg::SignItem item;
    switch (row.type_id()) {
    case DailyGems:
        item.set_itemtype(Msg::SignItem::Gem);
        item.set_num(base);
        return item;
    case DailyGold:
        item.set_itemtype(Msg::SignItem::Gold);
        item.set_num(base);
        return item;
    default:
        break;
    }
    item.set_itemtype(Msg::SignItem::Pice);
    Msg::Pice& piece = *item.mutable_pices();
    // The cast drops the fraction and the limit keeps at least one part: 10 at a rate of 0.25
    // gives 2, and 3 at 0.25 would give 0 but yields 1.
    piece.set_picecnt(std::max(1, static_cast<int>(base * Entry(row.quality_num_rate(), quality))));
    if (row.type_id() == DailyCaptainParts) {
        piece.set_capcfgid(DrawOfQuality<Config::captains>(caller, std::max(quality, 1)));
        piece.set_picetype(Msg::MT_Armor);
    } else {
        piece.set_shipcfgid(DrawOfQuality<Config::ships>(caller, std::max(quality, 1)));
        // 0 leaves the modules to the claim, which then opens as a chest.
        piece.set_picetype(static_cast<Msg::ModuleType>(caller.Game.Random.Range(0, Msg::MT_Horns + 1)));
    }
    return item;
}

/// A new cycle begins the day after the last item of the one before, or on the first day.
void RollDailyCycle(const Caller& caller) {
    SignInProgress& progress = Progress(caller);
    // The calendar alone does not end a cycle: a player who stays away finds the same items and
    // count on his return. After item 28 the old cycle stays until the day after the last free
    // claim, so the new one does not start on the same day.
    const bool isDone = progress.daily_items_size() == 0 ||
                        (progress.daily_claimed() >= DailyItems && progress.daily_last_free_day() < Today());
    if (!isDone) {
        return;
    }
    const int arena = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    progress.clear_daily_items();
    for (int i = 0; i < DailyItems; ++i) {
        *progress.add_daily_items() = DrawDailyItem(caller, arena);
    }
    progress.set_daily_cycle_day(Today());
    progress.set_daily_claimed(0);
    progress.set_daily_remedies(0);
    // Yesterday's number makes today's claim free in the new cycle.
    progress.set_daily_last_free_day(Today() - 1);
}

struct DailyState {
    bool FreeToday = false;
    int Remaining = 0;
};

DailyState DailyStateOf(const Caller& caller) {
    const SignInProgress& progress = Progress(caller);
    const auto settings = caller.Game.Data.Settings<Config::game_config>();
    // Needs a cycle already begun by RollDailyCycle. Take cycle day 100, today 104, 2 claimed,
    // today's claim unused and a remedy_count of 1 with none used: 5 days have elapsed, 3 are
    // unclaimed, 2 were missed, 1 can be bought, and Remaining is 2. From the cycle's 28th day on,
    // elapsed stays at DailyItems.
    const int elapsed = static_cast<int>(std::min<std::int64_t>(Today() - progress.daily_cycle_day() + 1, DailyItems));
    const int unclaimed = std::max(0, elapsed - progress.daily_claimed());
    const bool freeToday = progress.daily_last_free_day() < Today() && progress.daily_claimed() < DailyItems;
    const int missed = std::max(0, unclaimed - (freeToday ? 1 : 0));
    const int remedies = std::min(missed, std::max(0, settings->remedy_count() - progress.daily_remedies()));
    return {freeToday, remedies + (freeToday ? 1 : 0)};
}

/// The moment from which a claim is free: today while today's is unused.
std::int64_t NextFreeAt(const Caller& caller) {
    return DailyStateOf(caller).FreeToday ? WorldClock::Now() : NextTurnOf(Day);
}

/// Parts of the ship's modules, drawn one by one, for an item that left them open.
std::vector<Msg::Pice> DrawModules(const Caller& caller, const Msg::Pice& item) {
    // The map gathers the single draws, so the result has one piece for each module drawn, in the
    // order of the module numbers, and the counts add up to picecnt. Six parts may come out as 2,
    // 3 and 1 of three modules.
    std::map<int, int> counts;
    for (int i = 0; i < item.picecnt(); ++i) {
        ++counts[caller.Game.Random.Range(int{Msg::MT_Armor}, Msg::MT_Horns + 1)];
    }
    std::vector<Msg::Pice> pieces;
    for (const auto& [module, count] : counts) {
        Msg::Pice& piece = pieces.emplace_back(item);
        piece.set_picetype(static_cast<Msg::ModuleType>(module));
        piece.set_picecnt(count);
    }
    return pieces;
}

void GrantDailyItem(const Caller& caller, const Msg::SignItem& item, Msg::ReceiveSignA& answer) {
    Wallet wallet(caller);
    switch (item.itemtype()) {
    case Msg::SignItem::Gold:
        wallet.Grant(Reward::Of(Currency::Gold, item.num()));
        answer.set_rewardgold(item.num());
        return;
    case Msg::SignItem::Gem:
        // No field is set for gems here; ReceiveDailySign sends the player's new total whatever
        // the outcome.
        wallet.Grant(Reward::Of(Currency::Gems, item.num()));
        return;
    case Msg::SignItem::CrewToken:
        wallet.Grant(Reward::Of(Currency::CrewToken, item.num()));
        answer.set_rewardtoken(item.num());
        return;
    default:
        break;
    }
    const Msg::Pice& piece = item.pices();
    // Only a ship's item with an open module is split up; a captain's part or a fixed module is
    // granted whole.
    const bool isChest = piece.picetype() == Msg::MT_Err;
    std::vector<Msg::Pice> pieces =
        isChest && piece.capcfgid() == 0 ? DrawModules(caller, piece) : std::vector<Msg::Pice>{piece};
    for (Msg::Pice& granted : pieces) {
        if (granted.capcfgid() != 0) {
            granted.set_shipcfgid(0);
            wallet.Grant({.Kind = RewardKind::CaptainPart, .Id = granted.capcfgid(), .Count = granted.picecnt()});
        } else {
            wallet.Grant({.Kind = RewardKind::ShipModulePart,
                          .Id = granted.shipcfgid(),
                          .Count = granted.picecnt(),
                          .Module = granted.picetype()});
        }
        *answer.add_pices() = granted;
    }
}

void ReceiveDailySign(const Caller& caller, const Msg::ReceiveSignR&, Msg::ReceiveSignA& answer) {
    RollDailyCycle(caller);
    SignInProgress& progress = Progress(caller);
    // Taken before the claim and kept, since it must tell afterwards which of the two counters to
    // move.
    const DailyState state = DailyStateOf(caller);
    const auto settings = caller.Game.Data.Settings<Config::game_config>();
    const bool mayClaim = state.Remaining > 0 && progress.daily_claimed() < progress.daily_items_size();
    Wallet wallet(caller);
    // The order matters: a claim that is not allowed never reaches Pay, and neither does a free
    // one. Today's free claim is used up before missed days are charged.
    const bool isPaid =
        mayClaim && (state.FreeToday || wallet.Pay(Reward::Of(Currency::Gems, settings->remedy_cost())));
    if (isPaid) {
        // Items are handed out in order whatever day it is, so the first claim after two missed
        // days is free but gives the first missed item. This runs before the count goes up, as the
        // count is the item's position.
        GrantDailyItem(caller, progress.daily_items(progress.daily_claimed()), answer);
        progress.set_daily_claimed(progress.daily_claimed() + 1);
        if (state.FreeToday) {
            progress.set_daily_last_free_day(Today());
        } else {
            progress.set_daily_remedies(progress.daily_remedies() + 1);
        }
    }
    answer.set_success(isPaid);
    answer.set_gem(static_cast<int>(caller.Player().gem()));
    answer.set_signindex(progress.daily_claimed());
    answer.set_signremainingtimes(DailyStateOf(caller).Remaining);
    answer.set_nextfreesigntime(SecondsUntil(NextFreeAt(caller)));
}

} // namespace

void FillSignIns(const Caller& caller, Msg::Player& player) {
    // This may draw and store the items of a new cycle, so it has to come before the items and
    // counts are read.
    RollDailyCycle(caller);
    const SignInProgress& progress = Progress(caller);
    player.mutable_signitems()->CopyFrom(progress.daily_items());
    player.set_signindex(progress.daily_claimed());
    player.set_signremainingtimes(DailyStateOf(caller).Remaining);
    player.set_nextfreesigntime(SecondsUntil(NextFreeAt(caller)));
}

void FillSignInActivities(const Caller& caller, Msg::GetActiveInfoA& answer) {
    FillNewSign(caller, answer);
    FillTimeLimitedSign(caller, answer);
}

void AddSignInRequests(Router& router) {
    router.Add(ReceiveNewSign);
    router.Add(ReceiveTimeLimitedSign);
    router.Add(ReceiveDailySign);
}

} // namespace Server
