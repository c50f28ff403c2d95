// The clan boss: one a day for each clan, whose hit points its members share. Those who hit him are ranked by their
// damage; his sinking gives the clan prestige and each of them one claim of gems by his place. A sunk boss can be
// brought back once a day, a level higher, with the player's tokens or, by a high enough job, the clan's fund.

#include "engine/core/maths/Math.h"
#include "rules/ClanJobs.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanPurse.h"
#include "server/records/ClanRecords.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <algorithm>

namespace Server {
namespace {

// Up is 0, so a boss whose fields were just cleared is afloat without being set so.
enum BossState { Up = 0, Sunk = 1 };

// The states that a member is shown.
enum ShownState { ShownUp = 0, KillOpen = 1, GotAway = 2, KillTaken = 3, AwayPending = 4 };

// The request's method that pays from the clan's fund. With any other value the player pays with
// his own tokens.
constexpr int FundReset = 1;

// At least one second, so that a setting of 0 does not leave the reckoning of periods without a
// length.
int BossPeriod(const Tables& tables) {
    return std::max(tables.Settings<Config::boss_config>()->boss_refresh_time(), 1);
}

// The seconds of each period in which no boss is there: a period of 86400 and a stay of 79200
// leave 7200, or two hours.
int AbsenceOf(const Tables& tables) {
    return BossPeriod(tables) - tables.Settings<Config::boss_config>()->boss_duration_time();
}

// The levels are the ids of `boss_lv`, so they must run from 1 to the number of rows for `LevelOf`
// to find each.
int TopLevel(const Tables& tables) {
    return tables.Get<Config::boss_lv>()->records_size();
}

bool IsPresent(const Tables& tables) {
    return BossTimesOf(tables).Remaining > 0;
}

/// The clan's boss of today: a new day brings the next, a level higher if the last one sank.
void RenewBoss(World& world, std::int64_t clanNumber) {
    const Clan* clan = world.Records.Clans.Find(clanNumber);
    const std::int64_t cycle = BossCycleOf(world.Data);
    // Level 0 means that the clan has never had a boss. Otherwise one of the current cycle is left
    // alone, so this can run before every request and edits the clan only once a cycle.
    if (clan == nullptr || (clan->boss().period() == cycle && clan->boss().level() > 0)) {
        return;
    }
    world.Records.Clans.Edit(clanNumber, [&](Clan& edited) {
        ClanBoss& boss = *edited.mutable_boss();
        // The old state and level must be read before `Clear` wipes them. A boss sunk at level 4
        // is followed by level 5, one that got away at 4 by level 4 again, and a clan's first has
        // level 1.
        const int sunk = boss.state() == Sunk ? 1 : 0;
        const int level = std::clamp(boss.level() + sunk, 1, TopLevel(world.Data));
        boss.Clear();
        boss.set_period(cycle);
        boss.set_level(level);
        // The damage is stored with the members and not with the boss, so clearing the boss does
        // not reach it. Left in place, it would rank them for a boss they never hit.
        for (ClanMember& member : *edited.mutable_members()) {
            member.set_boss_damage(0);
        }
    });
}

// `Boss` may be called only when `Of` is not null, which each handler checks first.
struct OwnBoss {
    std::int64_t Number = 0;
    const Clan* Of = nullptr;

    const ClanBoss& Boss() const { return Of->boss(); }
};

/// The caller's clan with its boss brought up to date; a null clan for a player without one.
OwnBoss BossOf(const Caller& caller) {
    const std::int64_t number = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
    if (number == 0) {
        return {};
    }
    // The boss is renewed before the clan is looked up, so that the caller gets the clan as it
    // stands after the edit. No timer does this: a boss is renewed when a member's request comes
    // here.
    RenewBoss(caller.Game, number);
    return {number, caller.Game.Records.Clans.Find(number)};
}

// The level is held within the table, so that one stored under a longer table still finds a row.
Row<Config::boss_lv> LevelOf(const Tables& tables, const ClanBoss& boss) {
    return tables.At<Config::boss_lv>(std::clamp(boss.level(), 1, TopLevel(tables)));
}

// Only the damage taken is stored, so the hit points left follow the table. They do not fall below
// 0, even if the damage exceeds the level's hit points.
std::int64_t HpLeft(const Tables& tables, const ClanBoss& boss) {
    return std::max<std::int64_t>(LevelOf(tables, boss)->hp() - boss.damage_taken(), 0);
}

/// The members who hit the boss, the most damage first; those of equal damage by id.
std::vector<Msg::Player4BossRank> RankingOf(World& world, const Clan& clan) {
    std::vector<Msg::Player4BossRank> ranking;
    for (const ClanMember& member : clan.members()) {
        if (member.boss_damage() <= 0) {
            continue;
        }
        Msg::Player4BossRank& row = ranking.emplace_back();
        row.set_id(member.player());
        row.set_damage(member.boss_damage());
        // A member whose account is not found keeps his place and damage, only without name, score
        // and region.
        if (const Account* account = world.Players.Find(member.player())) {
            row.set_name(account->player().name());
            row.set_score(account->player().score());
            row.set_region(account->player().region());
        }
    }
    std::ranges::sort(ranking, [](const auto& a, const auto& b) {
        // The id decides between equal damage, so the order, and with it the reward, does not
        // depend on how the members are stored.
        return a.damage() != b.damage() ? a.damage() > b.damage() : a.id() < b.id();
    });
    for (int place = 0; place < std::ssize(ranking); ++place) {
        // Places are given after sorting and are not shared: two members with equal damage get,
        // say, 2 and 3.
        ranking.at(place).set_rank(place + 1);
    }
    return ranking;
}

int RankOf(const std::vector<Msg::Player4BossRank>& ranking, PlayerId player) {
    const auto found = std::ranges::find(ranking, player, &Msg::Player4BossRank::id);
    // 0 stands for a player who is not in the ranking because he has done no damage.
    // `KillRewardOf` and `ShownStateOf` rely on it.
    return found != ranking.end() ? found->rank() : 0;
}

/// The gems that the sinking gives one who hit the boss at that place: everyone's share and his bracket's.
int KillRewardOf(const Config::boss_lv::Record& level, int rank) {
    // Who did not hit the boss gets nothing, not even everyone's share.
    if (rank < 1) {
        return 0;
    }
    int bracket = 0;
    for (int i = 0; i < level.kill_rank_size() && i < level.kill_rank_award_size(); ++i) {
        // Each `kill_rank` is the last place of its bracket, and the first that fits counts, so
        // they must ascend. With brackets 1, 3 and 10 paying 50, 30 and 10, place 2 fails the
        // first and gets 30; place 11 gets only everyone's share.
        if (rank <= level.kill_rank(i)) {
            bracket = level.kill_rank_award(i);
            break;
        }
    }
    return level.kill_award_all() + bracket;
}

int ShownStateOf(const Tables& tables, const ClanBoss& boss, PlayerId player, int rank) {
    // A sunk boss is shown as sunk even after his time is over, so the claim stays open until the
    // next boss. Only for one still afloat do the time and the member's own damage matter.
    if (boss.state() == Sunk) {
        return std::ranges::count(boss.rewarded(), player) > 0 ? KillTaken : KillOpen;
    }
    if (IsPresent(tables)) {
        return ShownUp;
    }
    return rank > 0 ? GotAway : AwayPending;
}

/// The member's own challenges, counted anew with each boss.
BossProgress& OwnChallenges(const Caller& caller) {
    BossProgress& progress = *caller.Me.mutable_boss();
    const std::int64_t cycle = BossCycleOf(caller.Game.Data);
    if (progress.period() != cycle) {
        // This also drops `fighting` and the time of the last battle. A battle begun against the
        // last cycle's boss can therefore no longer be reported, and the new boss can be fought at
        // once.
        progress.Clear();
        progress.set_period(cycle);
    }
    return progress;
}

void SendBossInfo(const Caller& caller, const Msg::GetClanBossInfoR&, Msg::GetClanBossInfoA& answer) {
    const Tables& tables = caller.Game.Data;
    const BossTimes times = BossTimesOf(tables);
    // The times do not depend on a clan, so they are filled in before a player without one is
    // turned away.
    answer.set_nextbossrefresh(times.NextBoss);
    answer.set_curbossremainingtime(times.Remaining);
    const OwnBoss own = BossOf(caller);
    if (own.Of == nullptr) {
        answer.set_rlt(Msg::GetClanBossInfoA::Err_NotClan);
        return;
    }
    const ClanBoss& boss = own.Boss();
    const PlayerId me = caller.Player().id();
    const std::vector<Msg::Player4BossRank> ranking = RankingOf(caller.Game, *own.Of);
    const int rank = RankOf(ranking, me);
    const BossProgress& mine = OwnChallenges(caller);
    answer.set_rlt(Msg::GetClanBossInfoA::Success);
    answer.set_lv(boss.level());
    answer.set_bossmaxhp(LevelOf(tables, boss)->hp());
    answer.set_bosscurhp(HpLeft(tables, boss));
    answer.set_bossstate(ShownStateOf(tables, boss, me, rank));
    answer.set_battletimes(mine.battles());
    // Who has not fought this boss is told that the full waiting time has passed, so he appears
    // rested, as `Challenge` treats him too.
    const std::int64_t sinceLast = mine.last_battle_at() == 0 ? tables.Settings<Config::boss_config>()->battle_free_cd()
                                                              : WorldClock::Now() - mine.last_battle_at();
    answer.set_lastbattletime(sinceLast);
    answer.set_damagerank(rank);
    if (const ClanMember* member = ClanRecords::MemberOf(*own.Of, me)) {
        answer.set_damage(member->boss_damage());
    }
    // The gems are named only while they can be claimed: 0 before the sinking, after the claim,
    // and for a member who did no damage.
    const bool owed = boss.state() == Sunk && std::ranges::count(boss.rewarded(), me) == 0;
    answer.set_rewardgem(owed ? KillRewardOf(*LevelOf(tables, boss), rank) : 0);
    answer.mutable_players()->Add(ranking.begin(), ranking.end());
    answer.set_hasbekilltimes(boss.kills());
    answer.set_hasreset(boss.has_reset());
}

void SendDamageRank(const Caller& caller, const Msg::GetClanBossDamageRankR&, Msg::GetClanBossDamageRankA& answer) {
    if (const OwnBoss own = BossOf(caller); own.Of != nullptr) {
        const std::vector<Msg::Player4BossRank> ranking = RankingOf(caller.Game, *own.Of);
        answer.mutable_players()->Add(ranking.begin(), ranking.end());
    }
}

void Challenge(const Caller& caller, const Msg::ChallengeBossR&, Msg::ChallengeBossA& answer) {
    const Tables& tables = caller.Game.Data;
    const OwnBoss own = BossOf(caller);
    if (own.Of == nullptr) {
        return;
    }
    const ClanBoss& boss = own.Boss();
    const auto level = LevelOf(tables, boss);
    // The boss's values are sent even if the challenge is then refused; only a player without a
    // clan gets an empty answer.
    answer.set_bossmaxhp(level->hp());
    answer.set_bosscurhp(HpLeft(tables, boss));
    answer.set_bosscannondamage(level->main_damage());
    answer.set_bossotorpedodamage(level->sub_damage());

    BossProgress& mine = OwnChallenges(caller);
    const auto now = WorldClock::Now();
    const bool rested = mine.last_battle_at() == 0 ||
                        now - mine.last_battle_at() >= tables.Settings<Config::boss_config>()->battle_free_cd();
    // A new member sees the boss as he is, but waits out his first day before he may fight.
    const bool settled = ClanRules::ActiveCdOf(caller.Game, caller.Player().id()) <= 0;
    // Being there and being afloat are separate: a boss can be sunk while his time still runs, or
    // afloat after it has ended. The hit points are read back from the answer, where they were
    // just set.
    answer.set_success(settled && rested && boss.state() == Up && answer.bosscurhp() > 0 && IsPresent(tables));
    if (answer.success()) {
        // Opens the battle that `RecordBattle` will accept, and notes the level so that its damage
        // is not booked on a boss of another level. The waiting time runs from here and the battle
        // is counted here, so one that is never reported still costs both.
        mine.set_fighting(true);
        mine.set_level(boss.level());
        mine.set_last_battle_at(now);
        mine.set_battles(mine.battles() + 1);
    }
}

/// Against the boss that was challenged, if he is still the clan's; a report that is sent again adds nothing.
void RecordBattle(const Caller& caller, const Msg::GetChallengeBossRecordR& request,
                  Msg::GetChallengeBossRecordA& answer) {
    World& world = caller.Game;
    const Tables& tables = world.Data;
    const PlayerId me = caller.Player().id();
    BossProgress& mine = OwnChallenges(caller);
    const OwnBoss own = BossOf(caller);
    // Without an open challenge, or if the boss has meanwhile sunk or come back at another level,
    // the damage and the gold are skipped. The answer is still filled in below.
    if (mine.fighting() && own.Of != nullptr && own.Boss().state() == Up && own.Boss().level() == mine.level()) {
        const auto settings = tables.Settings<Config::boss_config>();
        // The client reports the damage, so it is held between 0 and what the boss has left: with
        // 500 left, a report of 800 books 500 and a negative one books nothing.
        const std::int64_t dealt = Clamp<std::int64_t>(request.damage(), 0, HpLeft(tables, own.Boss()));
        bool sank = false;
        world.Records.Clans.Edit(own.Number, [&](Clan& clan) {
            ClanBoss& boss = *clan.mutable_boss();
            boss.set_damage_taken(boss.damage_taken() + dealt);
            // Checked after the damage is booked, inside the same edit. Since a sunk boss takes no
            // more reports, the kill and the prestige are booked once for each sinking.
            sank = HpLeft(tables, boss) == 0;
            if (sank) {
                boss.set_state(Sunk);
                boss.set_kills(boss.kills() + 1);
                ClanPurse(clan).Grant({ClanCurrency::Prestige, LevelOf(tables, boss)->kill_award_prestige()});
            }
            for (ClanMember& member : *clan.mutable_members()) {
                if (member.player() == me) {
                    member.set_boss_damage(member.boss_damage() + static_cast<int>(dealt));
                }
            }
        });
        // The members are told after the edit, so that the number sent already contains the new
        // prestige.
        if (sank) {
            const Clan& clan = *world.Records.Clans.Find(own.Number);
            for (const ClanMember& member : clan.members()) {
                ClanRules::Notify(world, member.player(), Msg::NT_PrestigeChange, std::to_string(clan.prestige()));
            }
        }
        // The challenge has already counted this battle: with a `battle_free_count` of 3 the third
        // still pays and the fourth gives 0. The amount is stored so that a repeated report can be
        // answered with the same gold without paying it again.
        mine.set_last_reward(mine.battles() <= settings->battle_free_count() ? settings->battle_award() : 0);
        Wallet(caller).Grant(Reward::Of(Currency::Gold, mine.last_reward()));
    }
    // Closes the battle whether or not it counted, which is what makes a second report add
    // nothing.
    mine.set_fighting(false);
    // Looked up again so that the totals and the place include the damage just booked.
    const Clan* clan = world.Records.Clans.Find(own.Number);
    const ClanMember* member = clan != nullptr ? ClanRecords::MemberOf(*clan, me) : nullptr;
    answer.set_totaldamage(member != nullptr ? member->boss_damage() : 0);
    answer.set_rank(clan != nullptr ? RankOf(RankingOf(world, *clan), me) : 0);
    answer.set_rewardgold(mine.last_reward());
}

void ReceiveReward(const Caller& caller, const Msg::ReceiveClanBossRewardR&, Msg::ReceiveClanBossRewardA& answer) {
    const OwnBoss own = BossOf(caller);
    const PlayerId me = caller.Player().id();
    if (own.Of != nullptr && own.Boss().state() == Sunk && std::ranges::count(own.Boss().rewarded(), me) == 0) {
        const int rank = RankOf(RankingOf(caller.Game, *own.Of), me);
        const int gems = KillRewardOf(*LevelOf(caller.Game.Data, own.Boss()), rank);
        // A member who did no damage has no gems to claim, so he is not marked as rewarded. For
        // the others the mark is set before the gems are paid, and it refuses the next request.
        if (gems > 0) {
            caller.Game.Records.Clans.Edit(own.Number, [&](Clan& clan) { clan.mutable_boss()->add_rewarded(me); });
            Wallet(caller).Grant(Reward::Of(Currency::Gems, gems));
        }
    }
    // The balance is sent in every case, so a refused claim shows as an unchanged number.
    answer.set_curgem(caller.Player().gem());
}

void ResetBoss(const Caller& caller, const Msg::ResetClanBossR& request, Msg::ResetClanBossA& answer) {
    const Tables& tables = caller.Game.Data;
    const OwnBoss own = BossOf(caller);
    const auto settings = tables.Settings<Config::boss_config>();
    const PlayerId me = caller.Player().id();
    // Used for every result. It looks the clan up anew, so after a payment the answer carries the
    // fund that is left. The tokens are held to the largest value that the answer's field can
    // take.
    const auto answerWith = [&](Msg::ResetClanBossA::Rlt result) {
        answer.set_rlt(result);
        const Clan* clan = caller.Game.Records.Clans.Find(own.Number);
        answer.set_curfund(clan != nullptr ? clan->fund() : 0);
        answer.set_curtoken(static_cast<int>(std::min<std::int64_t>(caller.Player().rmbtoken(), INT32_MAX)));
    };
    // A boss can be brought back only while sunk and within his time. If he has already been
    // brought back in this cycle, that is the reason given, even when another one applies too.
    if (own.Of == nullptr || own.Boss().state() != Sunk || !IsPresent(tables)) {
        answerWith(own.Of != nullptr && own.Boss().has_reset() ? Msg::ResetClanBossA::HasRest_Err
                                                               : Msg::ResetClanBossA::Other);
        return;
    }
    if (own.Boss().has_reset()) {
        answerWith(Msg::ResetClanBossA::HasRest_Err);
        return;
    }
    // The two ways pay at different moments. The fund is only checked here and paid in the edit
    // below, while the call to `Pay` for the tokens is both the check and the payment, so it must
    // stay behind all other refusals.
    const bool byFund = request.method() == FundReset;
    const ClanAmount resetFund{ClanCurrency::Fund, settings->reset_cost_fund()};
    if (byFund) {
        if (!ClanJobs::HasLeadersRights(tables, ClanRecords::JobOf(*own.Of, me))) {
            answerWith(Msg::ResetClanBossA::NotLeader_Err);
            return;
        }
        if (!ClanPurse::Affords(*own.Of, resetFund)) {
            answerWith(Msg::ResetClanBossA::NotEnoughFund_Err);
            return;
        }
    } else if (!Wallet(caller).Pay(Reward::Of(Currency::RmbToken, settings->reset_cost_token()))) {
        answerWith(Msg::ResetClanBossA::NotEnoughToken_Err);
        return;
    }
    caller.Game.Records.Clans.Edit(own.Number, [&](Clan& clan) {
        if (byFund) {
            ClanPurse(clan).Pay(resetFund);
        }
        ClanBoss& boss = *clan.mutable_boss();
        // A boss of the top level comes back at the same level.
        boss.set_level(std::min(boss.level() + 1, TopLevel(tables)));
        boss.set_damage_taken(0);
        boss.set_state(Up);
        // The claims are forgotten, so the second sinking pays each member again. Gems of the
        // first sinking that were not claimed by now are lost, because the boss is afloat and the
        // damage starts from 0.
        boss.clear_rewarded();
        // Stays set until `RenewBoss` clears the boss for the next cycle, which limits this to
        // once a cycle. The number of kills is left as it is.
        boss.set_has_reset(true);
        for (ClanMember& member : *clan.mutable_members()) {
            member.set_boss_damage(0);
        }
    });
    answerWith(Msg::ResetClanBossA::Success);
    if (byFund) {
        const Clan& clan = *caller.Game.Records.Clans.Find(own.Number);
        for (const ClanMember& member : clan.members()) {
            ClanRules::Notify(caller.Game, member.player(), Msg::NT_FundChange, std::to_string(clan.fund()));
        }
    }
}

} // namespace

// With a period of 24 hours and an absence of 2, one o'clock counts as 23:00 of the day before and
// still belongs to the old boss; from two o'clock on the cycle is the new one. Without the shift,
// the old boss and his open claims would be gone as soon as the period turned.
std::int64_t BossCycleOf(const Tables& tables) {
    // They come after the small hours, so a boss's day begins then.
    return Schedule::PeriodOf(WorldClock::Now() - AbsenceOf(tables), BossPeriod(tables));
}

BossTimes BossTimesOf(const Tables& tables) {
    const int period = BossPeriod(tables);
    const int untilNext = Schedule::SecondsLeftOf(period);
    const int absence = AbsenceOf(tables);
    // He is away in the small hours, at the start of his period, and then stays until the next one comes.
    const bool away = period - untilNext < absence;
    // With the same 24 and 2 hours: half an hour into the period the next boss is 1.5 hours off
    // and none remains. At 20 hours the present one stays 4 more and the next comes in 6, since
    // the absence follows his stay. `IsPresent` relies on the 0 while he is away.
    return away ? BossTimes{absence - (period - untilNext), 0} : BossTimes{untilNext + absence, untilNext};
}

void AddBossRequests(Router& router) {
    router.Add(SendBossInfo);
    router.Add(SendDamageRank);
    router.Add(Challenge);
    router.Add(RecordBattle);
    router.Add(ReceiveReward);
    router.Add(ResetBoss);
}

} // namespace Server
