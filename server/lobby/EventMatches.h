#pragma once

#include "server/battle/BattlePlan.h"
#include "server/world/World.h"

#include <optional>
#include <vector>

/// The event matches: a calendar of competitions, one of each type a week, each open in stages of two hours in every
/// six; the clans' in their evening battle windows. A competition is settled when its week ends, and its rewards can be
/// claimed for two days after that. Points come from the battles fought in its stages; the seeded players gain theirs
/// stage by stage through the week.
///
/// A competition's id is `RecordKeys::EventMatchOf(type, week)`, and its record on `WorldRecords::EventMatches` holds
/// the real players' points and task progress and who has claimed.
namespace Server::EventMatches {

enum class Type { OneShip = 1, TopLevel, Fleet, Clan, OneShipKillRace, LimitedClan };

constexpr int StageOpen = 2 * 3600;
constexpr int StageCycle = 6 * 3600;
constexpr int ClaimSeconds = 2 * 24 * 3600;
/// How many entries a ranking sends.
constexpr int ListedRanks = 100;

struct Competition {
    Type Kind = Type::OneShip;
    std::int64_t Week = 0;

    std::int64_t Id() const;
    bool IsForClans() const { return Kind == Type::Clan || Kind == Type::LimitedClan; }
    std::int64_t StartsAt() const;
    std::int64_t SettlesAt() const;
    /// Whether it is settled and still claimable, at `now`.
    bool IsClaimable(std::int64_t now) const;
};

/// The competition of that id, when it is one that the calendar holds; else none.
std::optional<Competition> Find(const World& world, std::int64_t id);
/// This week's competition of that type, when the calendar offers it.
std::optional<Competition> Current(const World& world, int type);
/// The types that the calendar holds. The clan ones are fought in clan battle rooms, in the clans' evening windows.
std::vector<Type> TypesOffered();

/// A ship id for the one-ship types, a quality from 1 for the fleet type, 0 for the others.
int ParamOf(const World& world, const Competition& competition);

struct Stage {
    std::int64_t Opens = 0;
    std::int64_t Closes = 0;
};
/// The stage running at `now`, if one is.
std::optional<Stage> RunningStage(const Competition& competition, std::int64_t now);
/// The opening of the next stage after `now`; the settlement when no stage is left.
std::int64_t NextOpening(const Competition& competition, std::int64_t now);
/// The end of the last stage that has closed by `now`; the start of the week before the first.
std::int64_t LastClose(const Competition& competition, std::int64_t now);

struct Standing {
    std::int64_t Id = 0; ///< a player, or a clan's record number
    int Points = 0;
    int Rank = 0; ///< from 1
};

/// The place of one without points, or a player without a clan in a ranking of clans.
constexpr int Unranked = 0;

/// A player's points in it, seeded or real.
int PointsOf(const World& world, const Competition& competition, PlayerId player);

/// The first `count` of those with points, best first; the older account or clan wins a tie. Read from the orders kept
/// in `WorldIndexes::Events`.
std::vector<Standing> TopPlayers(const World& world, const Competition& competition, int count);
std::vector<Standing> TopClans(const World& world, const Competition& competition, int count);

/// One player's or one clan's standing in that order, from the same orders: his place, or `Unranked` for one who has
/// no points.
Standing PlayerStandingOf(const World& world, const Competition& competition, PlayerId player);
Standing ClanStandingOf(const World& world, const Competition& competition, std::int64_t clan);
/// Keeps those orders as the accounts, the clans and the competitions' records change.
void KeepStandings(World& world);

/// The own standing in the competition: the player's, or his clan's in a clan competition.
Standing OwnStanding(const World& world, const Competition& competition, PlayerId player);
/// The gems of the bracket that a place falls in; none without points.
int RankRewardOf(const Tables& tables, const Competition& competition, const Standing& standing);

/// A battle's part in its competition: points, and its tasks' progress.
void CountBattle(World& world, const BattlePlan& plan, const Msg::GameOver& result, const Msg::BattleRecord& record);
/// The same for a clan room's battle, in the clan match of the window that the room was opened in.
void CountClanBattle(World& world, std::int64_t roomOpenedAt, const BattlePlan& plan, const Msg::GameOver& result,
                     const Msg::BattleRecord& record);
/// The same in the competition of that id; nothing when it is none, or settled.
void CountBattleFor(World& world, std::int64_t matchId, const BattlePlan& plan, const Msg::GameOver& result,
                    const Msg::BattleRecord& record);

/// The competition as the client is sent it, for that player.
Msg::ActiveMatchInfo InfoOf(const World& world, const Competition& competition, PlayerId player);

/// The gold that its tasks have earned him.
int TaskGoldOf(const World& world, const Competition& competition, PlayerId player);

} // namespace Server::EventMatches
