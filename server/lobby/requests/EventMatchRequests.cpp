/*
 * Lists the event matches, ranks their players and clans, opens their battles and pays their
 * rewards. A competition is a type and a week: most requests name it by a match id, which
 * CompetitionOf resolves, while StartMatch takes the current one of a type. StartMatch and
 * ClaimReward both write to the competition's stored record, the first the chosen ships and
 * captains, the second the player who was paid. HasClaimed reads that last list, which stops a
 * second payment and takes the ended match off the player's list.
 */
#include "server/WorldClock.h"
#include "server/lobby/EventMatches.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/Roster.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/Rankings.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include "rules/CaptainGrowth.h"
#include "rules/Fleet.h"

#include <charconv>

namespace Server {
namespace {

using EventMatches::Competition;
using EventMatches::Type;

// Reads "3,17,5" as 3, 17 and 5. An empty text gives no numbers, and a comma at the end adds none,
// but an empty place between two commas, or a number too large for an int, throws.
std::vector<int> NumbersOf(std::string_view list) {
    std::vector<int> numbers;
    while (!list.empty()) {
        // Without a comma, find gives npos; the minimum turns that into the length of the rest, so
        // the last number is read like the others.
        const std::size_t comma = std::min(list.find(','), list.size());
        int number = 0;
        const std::string_view part = list.substr(0, comma);
        if (std::from_chars(part.data(), part.data() + part.size(), number).ec != std::errc()) {
            throw BadInput("not a list of numbers");
        }
        numbers.push_back(number);
        // Steps over the comma too, but not past the end, which remove_prefix does not allow. For
        // "17", comma is 2 and the list is shortened by 2, not 3.
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return numbers;
}

// Either kind of gain is enough, since the claim pays for both: gems by rank and gold for tasks.
bool HasTakenPart(const World& world, const Competition& competition, PlayerId player) {
    return EventMatches::PointsOf(world, competition, player) > 0 ||
           EventMatches::TaskGoldOf(world, competition, player) > 0;
}

bool HasClaimed(const World& world, const Competition& competition, PlayerId player) {
    const EventMatch* record = world.Records.EventMatches.Find(competition.Id());
    // The record may not exist yet, and then nobody has claimed.
    return record != nullptr && Holds(record->rewarded(), player);
}

void ListMatches(const Caller& caller, const Msg::ActiveMatchListR&, Msg::ActiveMatchListA& answer) {
    const World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    // Competitions go by the number of their week, so the one that ended last is found by taking
    // one away.
    const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
    const std::int64_t now = WorldClock::Now();
    for (const Type type : EventMatches::TypesOffered()) {
        // Last week's stays on the list for its claim, for those who took part and have not claimed.
        const Competition ended{type, week - 1};
        if (ended.IsClaimable(now) && HasTakenPart(world, ended, me) && !HasClaimed(world, ended, me)) {
            *answer.add_matchlist() = EventMatches::InfoOf(world, ended, me);
        }
        *answer.add_matchlist() = EventMatches::InfoOf(world, {type, week}, me);
    }
}

/// Finds a competition of the request, or refuses it.
Competition CompetitionOf(const Caller& caller, std::int64_t matchId) {
    const std::optional<Competition> competition = EventMatches::Find(caller.Game, matchId);
    // An unknown id ends the request by a throw, so the callers can use the result without a check
    // of their own.
    if (!competition) {
        throw BadInput("no such event match");
    }
    return *competition;
}

void SendPlayerRanking(const Caller& caller, const Msg::ActiveMatchRankR& request, Msg::ActiveMatchRankA& answer) {
    World& world = caller.Game;
    const Competition competition = CompetitionOf(caller, request.matchid());
    const auto shown = [&](const EventMatches::Standing& standing) {
        Msg::Player4Rank row = Rankings::RowOf(world, *world.Players.Find(standing.Id), standing.Rank);
        // The row comes from the general rankings, so its score and its change of rank are
        // overwritten with what holds for this competition. The listed players and the caller's
        // own row both pass through here.
        row.set_weekscore(standing.Points);
        row.set_leaguerankchange(0);
        return row;
    };
    for (const auto& standing : EventMatches::TopPlayers(world, competition, EventMatches::ListedRanks)) {
        *answer.add_players() = shown(standing);
    }
    *answer.mutable_selfinfo() = shown(EventMatches::PlayerStandingOf(world, competition, caller.Player().id()));
}

Msg::ClanData4Rank ClanRowOf(const Clan& clan, const EventMatches::Standing& standing) {
    Msg::ClanData4Rank row;
    row.set_tag(clan.tag());
    row.set_name(clan.name());
    row.set_region(clan.region());
    row.set_weekscore(standing.Points);
    row.set_membernum(clan.members_size());
    row.set_icon(clan.icon());
    row.set_rank(standing.Rank);
    row.set_lv(clan.lv());
    return row;
}

void SendClanRanking(const Caller& caller, const Msg::ActiveMatchRankClansR& request,
                     Msg::ActiveMatchRankClansA& answer) {
    const World& world = caller.Game;
    const Competition competition = CompetitionOf(caller, request.matchid());
    for (const auto& standing : EventMatches::TopClans(world, competition, EventMatches::ListedRanks)) {
        *answer.add_clans() = ClanRowOf(*world.Records.Clans.Find(standing.Id), standing);
    }
    const std::int64_t own = ClanRecords::NumberOfPlayer(world.Records, caller.Player().id());
    // The number is 0 for a player without a clan, and the answer then carries no row of his own.
    if (own != 0) {
        *answer.mutable_selfinfo() =
            ClanRowOf(*world.Records.Clans.Find(own), EventMatches::ClanStandingOf(world, competition, own));
    }
}

/// Whether the competition lets that ship sail in it. The one-ship and fleet matches lend the ships that they name.
bool AdmitsShip(const World& world, const Competition& competition, const Account& account, int shipId) {
    // The id comes from the client, so it is looked up in the table first. A ship that passes here
    // is known to have a row, which LendShip and EntryFor then fetch without a check.
    const auto row = world.Data.Find<Config::ships>(shipId);
    if (!row) {
        return false;
    }
    const Msg::Ship* ship = FindById(account.ships(), shipId);
    switch (competition.Kind) {
    // For these two the competition's parameter is a ship id, and whether the player has built
    // that ship plays no part.
    case Type::OneShip:
    case Type::OneShipKillRace:
        return shipId == EventMatches::ParamOf(world, competition);
    // Here the parameter is a quality instead: with 3, each ship of quality 3 may sail, built or
    // not.
    case Type::Fleet:
        return row->quality() == EventMatches::ParamOf(world, competition);
    // This match lends no ship, it only raises the levels, so the player must have built the ship
    // himself.
    case Type::TopLevel:
        return ship != nullptr && ship->builded();
    // Any other kind admits no ship, so a new type cannot be started until it has a case here.
    default:
        return false;
    }
}

/// Sails a ship that the player has not built as the match lends it: at its quality's start values, bare.
void LendShip(const Tables& tables, int shipId, Msg::PVPPlayer& entry) {
    const auto ship = tables.At<Config::ships>(shipId);
    const auto cost = tables.At<Config::ship_cost>(ship->quality());
    // The entry arrives already filled from the account, so each ship field is written over, the
    // empty ones too. One that is left out could carry a value of the player's own ship into the
    // match.
    entry.set_shipcfgid(shipId);
    entry.set_shiplv(cost->start_lv());
    entry.set_shipgrade(cost->start_grade());
    entry.set_armorbuilded(false);
    entry.set_cannonbuilded(false);
    entry.set_torpedobuilded(false);
    entry.set_hornsbuiled(false);
    entry.set_shiparmorskin(0);
    entry.set_shipcannonskin(0);
    entry.set_shipsailskin(0);
    entry.set_shiphornsskin(0);
    entry.set_coatingid(0);
    entry.set_yokeskillid(ship->yoke_skill_id());
    entry.set_yokeskilllv(0);
}

/// The player as he sails in the competition: a ship that it lends him at its start values, or every ship at the top
/// for the top-level match; a captain that he has not hired at level 1.
Msg::PVPPlayer EntryFor(const World& world, const Competition& competition, const Account& account, int shipId,
                        int captainId) {
    const Tables& tables = world.Data;
    // StartMatch checks the ship but not the captain, so the captain's id is checked here, and an
    // unknown one throws.
    if (tables.Find<Config::captains>(captainId) == nullptr) {
        throw BadInput("no such captain");
    }
    const Msg::Ship* ship = FindById(account.ships(), shipId);
    const Msg::Captain* captain = FindById(account.captains(), captainId);
    // A ship can be on the account without being built, so finding it is not enough to sail it as
    // the player's own.
    const bool built = ship != nullptr && ship->builded();
    Msg::PVPPlayer entry =
        ship != nullptr && captain != nullptr ? EntryOf(tables, account, shipId, captainId) : EntryOf(tables, account);
    if (!built) {
        LendShip(tables, shipId, entry);
    }
    entry.set_captaincfgid(captainId);
    // The same holds for captains: one who is on the account but not hired sails at level 1,
    // whatever level is noted for him.
    if (captain == nullptr || !captain->onwed()) {
        entry.set_captainlv(1);
    } else {
        entry.set_captainlv(captain->lv());
    }
    // This comes last because it must replace the levels that were set above.
    if (competition.Kind == Type::TopLevel) {
        const auto row = tables.At<Config::ships>(shipId);
        // Levels count from 0 and the table has one value for each, so the top level is the count
        // less one: 11 values give level 10. The grade is found in the same way.
        entry.set_shiplv(row->hps_size() - 1);
        entry.set_shipgrade(row->hps_start_up_size() - 1);
        entry.set_captainlv(Rules::CaptainTopLevel(tables, captainId));
    }
    return entry;
}

void StartMatch(const Caller& caller, const Msg::StartActiveMatchR& request, Msg::StartActiveMatchA& answer) {
    World& world = caller.Game;
    const std::optional<Competition> competition = EventMatches::Current(world, request.matchtype());
    // A competition for clans cannot be started by this request. It gets the same answer as one
    // that is missing or has no stage running.
    if (!competition || competition->IsForClans() || !EventMatches::RunningStage(*competition, WorldClock::Now())) {
        answer.set_rlt(Msg::StartActiveMatchA::Err_HasOver);
        return;
    }
    const auto unlocks = world.Data.Settings<Config::unlock_sys>();
    const std::vector<int> ships = NumbersOf(request.shipids());
    const std::vector<int> captains = NumbersOf(request.captainids());
    // The emptiness checks must stand before the call of front, which an empty vector does not
    // allow. The level asked for is the one that unlocks guilds.
    if (caller.Player().lv() < unlocks->guild() || ships.empty() || captains.empty() ||
        !AdmitsShip(world, *competition, caller.Me, ships.front())) {
        answer.set_rlt(Msg::StartActiveMatchA::Other);
        return;
    }
    // Only the first ship and the first captain sail; the whole lists, as they were sent, are kept
    // in the progress below.
    const Msg::PVPPlayer entry = EntryFor(world, *competition, caller.Me, ships.front(), captains.front());
    // The event and the period are written at each start, so a record that is new gets them as
    // well. The map makes the player's progress if there is none, and a later start replaces his
    // ships and captains but leaves the rest of it.
    world.Records.EventMatches.Edit(competition->Id(), [&](EventMatch& match) {
        match.set_event(static_cast<int>(competition->Kind));
        match.set_period(competition->Week);
        EventProgress& progress = (*match.mutable_progress())[caller.Player().id()];
        progress.set_ship_ids(request.shipids());
        progress.set_captain_ids(request.captainids());
    });
    BattlePlan plan{.EventMatchId = competition->Id()};
    // The kill race is fought by each for himself; the other kinds keep the plan's default mode.
    if (competition->Kind == Type::OneShipKillRace) {
        plan.Mode = Mode::FreeForAll;
    }
    const BattlePlan& opened = world.Matching.OpenAlone(caller.Me, entry, BattleKind::EventMatch, plan);
    world.Matching.Direct(caller.Visit.Client, opened, answer);
    answer.set_rlt(Msg::StartActiveMatchA::Success);
}

void SendRewardInfo(const Caller& caller, const Msg::ActiveMatchRewardInfoR& request,
                    Msg::ActiveMatchRewardInfoA& answer) {
    const World& world = caller.Game;
    const Competition competition = CompetitionOf(caller, request.matchid());
    const PlayerId me = caller.Player().id();
    const EventMatches::Standing own = EventMatches::OwnStanding(world, competition, me);
    answer.set_selfrank(own.Rank);
    answer.set_rankreward(EventMatches::RankRewardOf(world.Data, competition, own));
    // The player's share of the clan's points in whole percent, rounded down: 30 of 120 gives 25,
    // and 1 of 300 gives 0. The check for points also keeps the division from a zero.
    if (competition.IsForClans() && own.Points > 0) {
        constexpr int Percent = 100;
        answer.set_selfrate(EventMatches::PointsOf(world, competition, me) * Percent / own.Points);
    }
}

void ClaimReward(const Caller& caller, const Msg::ReceiveActiveMatchRewardR& request,
                 Msg::ReceiveActiveMatchRewardA& answer) {
    World& world = caller.Game;
    const Competition competition = CompetitionOf(caller, request.matchid());
    const PlayerId me = caller.Player().id();
    const std::int64_t now = WorldClock::Now();
    // The order of the two checks tells the refusals apart. A competition that has not settled is
    // turned away here, so one that is not claimable further down can only be past its time.
    if (competition.SettlesAt() > now || HasClaimed(world, competition, me)) {
        answer.set_rlt(Msg::ReceiveActiveMatchRewardA::Other);
        return;
    }
    if (!competition.IsClaimable(now)) {
        answer.set_rlt(Msg::ReceiveActiveMatchRewardA::Err_OverTime);
        return;
    }
    const int gems =
        EventMatches::RankRewardOf(world.Data, competition, EventMatches::OwnStanding(world, competition, me));
    const int gold = EventMatches::TaskGoldOf(world, competition, me);
    // The account is paid first: should the record fail to be stored, the handler's throw takes the payment back.
    Wallet wallet(caller);
    for (const Reward& reward : {Reward::Of(Currency::Gems, gems), Reward::Of(Currency::Gold, gold)}) {
        // A reward of zero is not granted, but the claim still succeeds and is noted.
        if (reward.Count > 0) {
            wallet.Grant(reward);
        }
    }
    world.Records.EventMatches.Edit(competition.Id(), [&](EventMatch& match) {
        match.set_event(static_cast<int>(competition.Kind));
        match.set_period(competition.Week);
        // HasClaimed looks for this entry, so the next claim for the same competition is refused.
        match.add_rewarded(me);
    });
    answer.set_rlt(Msg::ReceiveActiveMatchRewardA::Success);
}

} // namespace

// The handlers are local to this file, so a new one can be reached only if it is added here.
void AddEventMatchRequests(Router& router) {
    router.Add(ListMatches);
    router.Add(SendPlayerRanking);
    router.Add(SendClanRanking);
    router.Add(StartMatch);
    router.Add(SendRewardInfo);
    router.Add(ClaimReward);
}

} // namespace Server
