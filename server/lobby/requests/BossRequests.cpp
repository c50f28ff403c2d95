// This server has no clans, so each player who challenges the boss faces one of his own.

#include "engine/core/maths/Math.h"
#include "server/lobby/Schedule.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/WorldClock.h"

namespace Server {
namespace {

int BossPeriod(const Tables& tables) {
    return std::max(tables.Settings<Config::boss_config>()->boss_refresh_time(), 1);
}

/// Each period brings a fresh boss, one level higher for each that the player has sunk.
BossProgress& CurrentBoss(const Caller& caller) {
    BossProgress& boss = *caller.Me.mutable_boss();
    const auto period = Schedule::CurrentPeriod(BossPeriod(caller.Game.Data));
    if (boss.period() != period) {
        const int kills = boss.kills();
        boss.Clear();
        boss.set_kills(kills);
        boss.set_period(period);
        boss.set_level(std::min(kills + 1, caller.Game.Data.Get<Config::boss_lv>()->records_size()));
    }
    return boss;
}

void SendBossInfo(const Caller& caller, const Msg::GetClanBossInfoR&, Msg::GetClanBossInfoA& answer) {
    const BossTimes times = BossTimesOf(caller.Game.Data);
    answer.set_rlt(Msg::GetClanBossInfoA::Err_NotClan);
    answer.set_nextbossrefresh(times.NextBoss);
    answer.set_curbossremainingtime(times.Remaining);
}

void Challenge(const Caller& caller, const Msg::ChallengeBossR&, Msg::ChallengeBossA& answer) {
    const Tables& tables = caller.Game.Data;
    BossProgress& boss = CurrentBoss(caller);
    const auto level = tables.At<Config::boss_lv>(boss.level());
    answer.set_bossmaxhp(level->hp());
    answer.set_bosscurhp(std::max(level->hp() - boss.damage(), 0));
    answer.set_bosscannondamage(level->main_damage());
    answer.set_bossotorpedodamage(level->sub_damage());

    const auto now = WorldClock::Now();
    const bool rested = now - boss.last_battle_at() >= tables.Settings<Config::boss_config>()->battle_free_cd();
    answer.set_success(rested && answer.bosscurhp() > 0 && BossTimesOf(tables).Remaining > 0);
    if (answer.success()) {
        boss.set_fighting(true);
        boss.set_last_battle_at(now);
        boss.set_battles(boss.battles() + 1);
    }
}

/// Against the boss that was challenged, even if the next has come since. A report that is sent again adds nothing.
void RecordBattle(const Caller& caller, const Msg::GetChallengeBossRecordR& request,
                  Msg::GetChallengeBossRecordA& answer) {
    const Tables& tables = caller.Game.Data;
    if (caller.Me.boss().fighting()) {
        BossProgress& boss = *caller.Me.mutable_boss();
        const int hp = tables.At<Config::boss_lv>(boss.level())->hp();
        const auto settings = tables.Settings<Config::boss_config>();
        boss.set_fighting(false);
        boss.set_damage(boss.damage() + Clamp(request.damage(), 0, hp - boss.damage()));
        boss.set_kills(boss.kills() + (boss.damage() >= hp ? 1 : 0));
        boss.set_last_reward(boss.battles() <= settings->battle_free_count() ? settings->battle_award() : 0);
        caller.Player().set_gold(caller.Player().gold() + boss.last_reward());
    }
    answer.set_totaldamage(caller.Me.boss().damage());
    answer.set_rank(caller.Me.boss().battles() > 0 ? 1 : 0);
    answer.set_rewardgold(caller.Me.boss().last_reward());
}

} // namespace

BossTimes BossTimesOf(const Tables& tables) {
    const int period = BossPeriod(tables);
    const int untilNext = Schedule::SecondsLeftOf(period);
    const int absence = period - tables.Settings<Config::boss_config>()->boss_duration_time();
    // He is away in the small hours, at the start of his period, and then stays until the next one comes.
    const bool away = period - untilNext < absence;
    return away ? BossTimes{absence - (period - untilNext), 0} : BossTimes{untilNext + absence, untilNext};
}

void AddBossRequests(Router& router) {
    router.Add(SendBossInfo);
    router.Add(Challenge);
    router.Add(RecordBattle);
}

} // namespace Server
