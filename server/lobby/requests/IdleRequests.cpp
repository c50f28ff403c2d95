/*
 * Pays players for the time since they last collected, and for sea monsters that surface behind
 * the menu. Idle seconds, capped and counted from the account's idle_since, become hourly gold and
 * random finds; these are merged in the answer, granted from it, and the count starts over. Sea
 * monsters wait in one set shared by all sessions, ordered by due time. SendSeaMonsters must be
 * called regularly to take out those that are due, mark the account and queue the next; claiming
 * the reward clears the mark.
 */
#include "engine/core/maths/Math.h"
#include "engine/core/time/Clock.h"
#include "rules/Fleet.h"
#include "server/Draw.h"
#include "server/WorldClock.h"
#include "server/battle/BattleServer.h"
#include "server/lobby/Progress.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

/// The entries of `event_drop_rate`.
enum class Find { Nothing, ShipPiece, CaptainPiece, Gems, CrewTokens };

constexpr int IslandCount = 10;

Msg::SignItem Amount(Msg::SignItem::SignItemType kind, int amount) {
    Msg::SignItem item;
    item.set_itemtype(kind);
    item.set_num(amount);
    return item;
}

/// One that the player has reached the arena of, as near below the drawn quality as there is.
template <class Table, class Weights>
int DrawUnlocked(const Caller& caller, const Weights& byQuality) {
    // The best score decides, so a player who drops in score keeps drawing from what he had
    // already reached.
    const int arena = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    std::vector<int> ids;
    // Goes down one quality at a time until something is unlocked. If 4 is drawn and neither 4 nor
    // 3 has an unlocked row but 2 has two, one of those two is picked. If nothing is found down to
    // 1, the id 1 is returned.
    for (int quality = DrawByWeight(caller.Game.Random, byQuality); quality >= 1 && ids.empty(); --quality) {
        for (const auto& row : caller.Game.Data.Get<Table>()->records()) {
            if (row.quality() == quality && row.unlock_arena() <= arena) {
                ids.push_back(row.id());
            }
        }
    }
    return ids.empty() ? 1 : caller.Game.Random.Pick(ids);
}

Msg::SignItem DrawFind(const Caller& caller) {
    const auto rates = caller.Game.Data.Settings<Config::on_hook_config>();
    RandomGenerator& random = caller.Game.Random;
    const auto between = [&](const auto& bounds) { return random.Range(Entry(bounds, 1), Entry(bounds, 2) + 1); };
    const auto find = static_cast<Find>(DrawByWeight(random, rates->event_drop_rate()));
    if (find == Find::Gems) {
        return Amount(Msg::SignItem::Gem, between(rates->gem_drop_rate()));
    }
    if (find == Find::CrewTokens) {
        // The subscription raises crew tokens here, while gems stay as drawn; idle gold gets its
        // own bonus in CollectIdleRewards.
        const double bonus = SubscriptionBenefit(caller, Rules::Subscription::Benefit::IdleCrew);
        return Amount(Msg::SignItem::CrewToken,
                      ToInt(Rules::Subscription::Raised(between(rates->sailors_drop_rate()), bonus)));
    }
    Msg::SignItem item;
    Msg::Pice& piece = *item.mutable_pices();
    piece.set_picecnt(1);
    if (find == Find::CaptainPiece) {
        piece.set_capcfgid(DrawUnlocked<Config::captains>(caller, rates->captains_drop_rate()));
    } else {
        piece.set_shipcfgid(DrawUnlocked<Config::ships>(caller, rates->parts_drop_rate()));
        piece.set_picetype(static_cast<Msg::ModuleType>(random.Range(int{Msg::MT_Armor}, Msg::MT_Horns + 1)));
    }
    return item;
}

/// Each hour pays less than the one before, and more if the player was there throughout.
int IdleGold(const Caller& caller, double hours) {
    const Tables& tables = caller.Game.Data;
    // A player without a current adventure is paid as if on the first one. An adventure missing
    // from the table counts as the last island, and higher islands are cut to it, so the column
    // read below never exceeds IslandCount.
    const auto quest = tables.Find<Config::adventure>(std::max(caller.Player().curadventure().id(), 1));
    const int island = std::min(quest ? quest->island_id() : IslandCount, IslandCount);
    // True only if this visit has lasted at least as long as the hours being paid; otherwise every
    // hour pays the offline rate, including those he was there for.
    const bool wasOnline = Clock::Monotonic() - caller.Visit.LoggedInAt >= hours * Schedule::Hour;
    double gold = 0;
    for (const auto& hour : tables.Get<Config::on_hook>()->records()) {
        // Each row is worth the part of its hour that has passed. For 2.5 hours, rows 1 and 2
        // count fully, row 3 counts 0.5, and row 4 would be -0.5 and is clamped to 0.
        const double share = Clamp(hours - (hour.id() - 1), 0, 1);
        gold += share * Entry(wasOnline ? hour.online_gold() : hour.offline_gold(), island);
    }
    return CeilToInt(gold);
}

// Counts are left out of the comparison, as they are what gets added up. Pieces must agree on
// captain, ship and module; other finds need only the same type.
bool IsSameFind(const Msg::SignItem& left, const Msg::SignItem& right) {
    if (left.itemtype() != right.itemtype() || left.has_pices() != right.has_pices()) {
        return false;
    }
    return !left.has_pices() || (left.pices().capcfgid() == right.pices().capcfgid() &&
                                 left.pices().shipcfgid() == right.pices().shipcfgid() &&
                                 left.pices().picetype() == right.pices().picetype());
}

/// Finds of one kind add up to one entry, so that the dialog shows each kind once.
void AddFind(Msg::GetOnHookRewardsA& answer, const Msg::SignItem& find) {
    for (Msg::SignItem& entry : *answer.mutable_rewards()) {
        if (!IsSameFind(entry, find)) {
            continue;
        }
        // Pieces keep their count inside the piece and plain amounts in num, so the two are added
        // in different fields.
        if (find.has_pices()) {
            entry.mutable_pices()->set_picecnt(entry.pices().picecnt() + find.pices().picecnt());
        } else {
            entry.set_num(entry.num() + find.num());
        }
        return;
    }
    *answer.add_rewards() = find;
}

/// Gold by the hour, and a find for each whole hour, up to the last stage of the supply ship.
void CollectIdleRewards(const Caller& caller, const Msg::GetOnHookRewardsR&, Msg::GetOnHookRewardsA& answer) {
    const auto settings = caller.Game.Data.Settings<Config::on_hook_config>();
    const int longest = Entry(settings->profit_lvs(), settings->profit_lvs_size() - 1);
    // The lower bound turns a start that lies in the future, as after the clock is set back, into
    // no time at all. The upper one stops the earnings at the last stage.
    const auto seconds = std::clamp<std::int64_t>(WorldClock::Now() - caller.Me.idle_since(), 0, longest);
    // Coming too early returns an empty answer and leaves idle_since alone, so the time goes on
    // adding up.
    if (seconds < caller.Game.Data.Settings<Config::game_config>()->on_hook_receive_cd()) {
        return;
    }
    answer.set_onhookdurtime(static_cast<int>(seconds / Schedule::Minute));
    const double hours = static_cast<double>(seconds) / Schedule::Hour;
    const double goldBonus = SubscriptionBenefit(caller, Rules::Subscription::Benefit::IdleGold);
    *answer.add_rewards() =
        Amount(Msg::SignItem::Gold, ToInt(Rules::Subscription::Raised(IdleGold(caller, hours), goldBonus)));
    // Counts whole hours only: 2.5 hours draw for hour 1 and hour 2, and less than one hour draws
    // nothing.
    for (int hour = 1; hour <= hours; ++hour) {
        AddFind(answer, DrawFind(caller));
    }
    // Granting from the merged answer makes the player receive exactly what the dialog shows.
    Wallet wallet(caller);
    for (const Msg::SignItem& reward : answer.rewards()) {
        wallet.Grant(RewardOf(reward));
    }
    // The started hour is not carried over: after 2.5 hours, the last half has paid gold but no
    // find, and the next find is again a full hour away.
    caller.Me.set_idle_since(WorldClock::Now());
}

// Without a monster out, the answer still holds a reward, of 0 gems. Clearing the mark makes a
// second claim for the same monster worth nothing.
void PayForSeaMonster(const Caller& caller, const Msg::GetKillSeaMonsterRewardsR&,
                      Msg::GetKillSeaMonsterRewardsA& answer) {
    const int gems = caller.Me.sea_monster_out() ? caller.Game.Data.Settings<Config::octopus>()->award_gem() : 0;
    *answer.mutable_reward() = Amount(Msg::SignItem::Gem, gems);
    Wallet(caller).Grant(RewardOf(answer.reward()));
    caller.Me.set_sea_monster_out(false);
}

// Keeps at most one entry per session. The old one must be erased before the due time changes,
// because that time is part of the key it is found by.
void ScheduleSeaMonster(World& world, Session& session, double after) {
    world.SeaMonstersDue.erase({session.SeaMonsterDueAt, &session});
    session.SeaMonsterDueAt = Clock::Monotonic() + after;
    world.SeaMonstersDue.emplace(session.SeaMonsterDueAt, &session);
}

} // namespace

void ScheduleSeaMonster(World& world, Session& session) {
    ScheduleSeaMonster(world, session, world.Data.Settings<Config::octopus>()->renew_time());
}

void SendSeaMonsters(World& world) {
    // In seconds: only the sea behind the menu listens, so a monster that falls due in a battle waits for its end.
    constexpr double BattleLooksAgain = 1;
    // The set is ordered by due time, so the loop can stop at the first entry that still lies
    // ahead.
    while (!world.SeaMonstersDue.empty() && world.SeaMonstersDue.begin()->first <= Clock::Monotonic()) {
        // The session is fetched before the erase, which destroys the entry that leads to it.
        Session& session = *world.SeaMonstersDue.begin()->second;
        world.SeaMonstersDue.erase(world.SeaMonstersDue.begin());
        // A session without a player is not queued again here; it gets monsters once more only
        // when ScheduleSeaMonster is called for it.
        if (session.Player() == 0) {
            continue;
        }
        if (world.Battles.RoomOf(session.Player()) != nullptr) {
            ScheduleSeaMonster(world, session, BattleLooksAgain);
            continue;
        }
        // The mark is set before the push, so that a claim sent in reply finds the monster out and
        // is paid.
        world.Players.Edit(session.Player(), [](Account& account) { account.set_sea_monster_out(true); });
        session.Client.Push(Msg::SeaMonster());
        ScheduleSeaMonster(world, session);
    }
}

void AddIdleRequests(Router& router) {
    router.Add(CollectIdleRewards);
    router.Add(PayForSeaMonster);
}

} // namespace Server
