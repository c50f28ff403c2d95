/*
 * Moves a player's current quest forward in two ways. After a battle, a table pairs the quest's
 * kind with a deed and with what he must have sailed with, and the deed's amount is added to the
 * stored progress. For quests about what he owns, the progress is worked out afresh from the
 * account and overwrites the old value. Starting a quest resets it and then takes the second way
 * at once, so that what he already owns counts from the beginning.
 */
#include "server/lobby/AdventureCount.h"

#include "config/config.pb.h"
#include "rules/Quests.h"
#include "server/store/Accounts.h"

#include <ranges>

namespace Server::AdventureCount {
namespace {

using Rules::Quests::Kind;
using Rules::Quests::Param;

/// What a battle can count for, before a quest asks for a ship or a captain.
enum class Deed {
    Win,
    StrongholdWin,
    EscortWin,
    StarWin,
    BestPlayer,
    Sinkings,
    Cannon,
    SingleTorpedo,
    TwinTorpedo,
    Crossbow,
    Ram,
    Score
};

/// Which of his own the player must have sailed with.
enum class With { Anything, Ship, Captain };

// One kind of quest, with the deed that raises it. A row without a third value counts whatever he
// sailed with.
struct Counted {
    Kind Quest;
    Deed Deed;
    With With = With::Anything;
};

// A kind without a row here gains nothing from the loop in `CountBattle`; a run of wins is such a
// kind, since it is set from the streak. Each kind has one row, so that no battle is added twice.
constexpr Counted Counting[] = {
    {Kind::Win, Deed::Win},
    {Kind::StrongholdWin, Deed::StrongholdWin},
    {Kind::EscortWin, Deed::EscortWin},
    {Kind::StarWin, Deed::StarWin},
    {Kind::BestPlayer, Deed::BestPlayer},
    {Kind::Sinkings, Deed::Sinkings},
    {Kind::CannonSinkings, Deed::Cannon},
    {Kind::SingleTorpedoSinkings, Deed::SingleTorpedo},
    {Kind::TwinTorpedoSinkings, Deed::TwinTorpedo},
    {Kind::CrossbowSinkings, Deed::Crossbow},
    {Kind::RamSinkings, Deed::Ram},
    {Kind::Score, Deed::Score},
    {Kind::ShipWin, Deed::Win, With::Ship},
    {Kind::ShipStrongholdWin, Deed::StrongholdWin, With::Ship},
    {Kind::ShipEscortWin, Deed::EscortWin, With::Ship},
    {Kind::ShipStarWin, Deed::StarWin, With::Ship},
    {Kind::ShipBestPlayer, Deed::BestPlayer, With::Ship},
    {Kind::ShipSinkings, Deed::Sinkings, With::Ship},
    {Kind::CaptainWin, Deed::Win, With::Captain},
    {Kind::CaptainStrongholdWin, Deed::StrongholdWin, With::Captain},
    {Kind::CaptainEscortWin, Deed::EscortWin, With::Captain},
    {Kind::CaptainBestPlayer, Deed::BestPlayer, With::Captain},
    {Kind::CaptainSinkings, Deed::Sinkings, With::Captain},
};

bool WonIn(const Battle& battle, Mode mode) {
    return battle.Won && battle.Plan.Mode == mode;
}

/// Twin torpedoes are those of a ship that fires more than one at a time.
bool FiresTwinTorpedoes(const Tables& tables, const Msg::PVPPlayer& entry) {
    // A ship that the tables lack counts as one that fires single torpedoes.
    const auto ship = tables.Find<Config::ships>(entry.shipcfgid());
    return ship && ship->sub_batch() > 1;
}

int Amount(const Tables& tables, const Battle& battle, const Msg::PVPPlayer& entry, Deed deed, int scoreWanted) {
    const Msg::BattleRecord& record = battle.Record;
    switch (deed) {
    case Deed::Win:
        return battle.Won ? 1 : 0;
    case Deed::StrongholdWin:
        return WonIn(battle, Mode::Stronghold) ? 1 : 0;
    case Deed::EscortWin:
        return WonIn(battle, Mode::Escort) ? 1 : 0;
    case Deed::StarWin:
        return WonIn(battle, Mode::Star) ? 1 : 0;
    case Deed::BestPlayer:
        return battle.Best ? 1 : 0;
    case Deed::Sinkings:
        return record.kills();
    case Deed::Cannon:
        return record.mainhitkills();
    case Deed::SingleTorpedo:
        // The record has one number for torpedo sinkings, so the ship decides which of the two
        // deeds gets it; the other gets 0.
        return FiresTwinTorpedoes(tables, entry) ? 0 : record.torpedokills();
    case Deed::TwinTorpedo:
        return FiresTwinTorpedoes(tables, entry) ? record.torpedokills() : 0;
    case Deed::Crossbow:
        return record.subhitkills();
    case Deed::Ram:
        return record.hornskills();
    case Deed::Score:
        // Counts the battles that reach the score, not the points: with 500 wanted, a score of 620
        // adds 1 and 499 adds 0.
        return record.score() >= static_cast<float>(scoreWanted) ? 1 : 0;
    }
    return 0;
}

// The quest's parameter 0 is the ship's id and parameter 1 the captain's; each is read only for
// the kinds that ask for it.
bool SailedWith(const Msg::PVPPlayer& entry, const Config::adventure::Record& row, With with) {
    switch (with) {
    case With::Ship:
        return entry.shipcfgid() == Param(row, 0);
    case With::Captain:
        return entry.captaincfgid() == Param(row, 1);
    case With::Anything:
        return true;
    }
    return false;
}

// The functions keep references to the tables and the account, so the result must not outlive
// either. A ship or captain that he does not have is of level 0.
Rules::Quests::Holdings HoldingsOf(const Tables& tables, const Account& account) {
    return {
        .ShipLevel =
            [&account](int id) {
                const auto* ship = FindById(account.ships(), id);
                return ship != nullptr ? ship->lv() : 0;
            },
        .CaptainLevel =
            [&account](int id) {
                const auto* captain = FindById(account.captains(), id);
                return captain != nullptr ? captain->lv() : 0;
            },
        .CrewOfLevel =
            [&tables, &account](int level) {
                int members = 0;
                for (const Msg::Crew& crew : account.crews()) {
                    const auto card = tables.Find<Config::sailor>(crew.id());
                    // Copies count one by one, and only at exactly that level: three of one sailor
                    // and two of another, both of level 2, make 5 for level 2 and nothing for
                    // level 3.
                    members += card && card->level() == level ? crew.ownnum() : 0;
                }
                return members;
            },
    };
}

} // namespace

void CountBattle(const Tables& tables, Account& account, const Battle& battle) {
    // Comes before the early return, so that the streak is kept even when no quest can be counted.
    account.set_win_streak(battle.Won ? account.win_streak() + 1 : 0);
    Msg::Adventure& quest = *account.mutable_player()->mutable_curadventure();
    // An id of 0, as in an account where none was set yet, stands for quest 1.
    const auto row = tables.Find<Config::adventure>(std::max(quest.id(), 1));
    const auto entry = std::ranges::find(battle.Plan.Roster, account.player().id(), &Msg::PVPPlayer::id);
    if (!row || entry == battle.Plan.Roster.end()) {
        return;
    }
    const auto kind = static_cast<Kind>(row->quest_type());
    int progress = quest.progress();
    if (kind == Kind::WinsInARow) {
        // Replaces the progress instead of adding to it, so a battle that is not won puts it back
        // to 0.
        progress = account.win_streak();
    }
    for (const Counted& counted : Counting) {
        if (counted.Quest == kind && SailedWith(*entry, *row, counted.With)) {
            progress += Amount(tables, battle, *entry, counted.Deed, Param(*row, 3));
        }
    }
    quest.set_id(row->id());
    // One battle may overshoot: from 4 of 5, three sinkings give 7, which is stored as 5.
    quest.set_progress(std::min(progress, row->condition()));
}

void CountGrowth(const Tables& tables, Account& account) {
    Msg::Adventure& quest = *account.mutable_player()->mutable_curadventure();
    const auto row = tables.Find<Config::adventure>(std::max(quest.id(), 1));
    if (!row) {
        return;
    }
    // Without a value, the quest keeps what the battles gave it. With one, the progress is
    // overwritten, so it can fall as well as rise.
    if (const auto progress = Rules::Quests::HoldingProgress(*row, HoldingsOf(tables, account))) {
        quest.set_id(row->id());
        quest.set_progress(*progress);
    }
}

void StartQuest(const Tables& tables, Account& account, int questId) {
    Msg::Adventure& quest = *account.mutable_player()->mutable_curadventure();
    quest.set_id(questId);
    quest.set_progress(0);
    // Needs the id set above to find the quest's row. A quest that does not count holdings stays
    // at 0.
    CountGrowth(tables, account);
}

} // namespace Server::AdventureCount
