/*
 * Settles a finished battle for each of its players, and holds the gems granted as battle items to
 * a daily limit. Each player gets his own copy of the result; `Payout` changes his account and
 * writes the gains into his record in that copy, which is then stored as unseen and pushed. A
 * practice skips the payment and the storing, but is still remembered for reports and pushed. The
 * arena, and whether he won or was best, are fixed when the payout is made, so that score gained
 * on the way does not change what the battle pays.
 */
#include "server/lobby/BattleRewards.h"

#include "rules/AdvertGold.h"
#include "rules/Fleet.h"
#include "server/battle/Fighter.h"
#include "server/battle/Standings.h"
#include "server/lobby/AdventureCount.h"
#include "server/lobby/EventMatches.h"
#include "server/lobby/Progress.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Pushes.h"
#include "server/world/Rankings.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

constexpr int ChestSlots = 4;
constexpr int TrainingBattles = 3;
constexpr int ScoreForWin = 30;
constexpr int ScoreForLoss = -15;
constexpr int ScoreForBestPlayer = 5;

/// By place, from 1.
constexpr std::array<int, 7> FreeForAllScores = {0, 35, 20, 10, 0, -10, -15};

/// Of a win's gold and experience.
constexpr double ShareForLoss = 0.4;

// The counter is stored with the day it belongs to, so on another day it reads as 0 without having
// been reset.
int ItemGemsToday(const Account& account) {
    return account.item_gems_day() == Schedule::CurrentPeriod(Schedule::Day) ? account.item_gems() : 0;
}

/// Pays one player for one battle, and writes what he got into his record.
class Payout {
public:
    Payout(World& world, const BattlePlan& plan, const Msg::GameOver& result, Account& account,
           Msg::BattleRecord& record)
        : tables(world.Data),
          plan(plan),
          account(account),
          wallet(world.Data, world.Random, account),
          player(*account.mutable_player()),
          record(record),
          arena(Rules::ArenaOfScore(tables, player.score())),
          hasWinner(result.winteam() != NoWinner),
          won(hasWinner && record.teamid() == result.winteam()),
          best(result.mvpid() == player.id()) {}

    void Pay() {
        Count();
        AdventureCount::CountBattle(tables, account, {.Plan = plan, .Record = record, .Won = won, .Best = best});
        PayGoldAndExp();
        if (won) {
            PayChest();
        }
        // The record takes what `AddScore` returns, and the week's ranking is handed that same
        // figure, so this must come first.
        record.set_cup(AddScore(tables, player, ScoreChange()));
        Rankings::AddWeekScore(account, record.cup());
        record.set_todaygempick(ItemGemsToday(account));
    }

private:
    void Count() {
        player.set_fighttimes(player.fighttimes() + 1);
        player.set_wintimes(player.wintimes() + (won ? 1 : 0));
        player.set_mvptimes(player.mvptimes() + (best ? 1 : 0));
        player.set_killcount(player.killcount() + record.kills());
        player.set_oncekill(std::max(player.oncekill(), record.kills()));
        // Stops at 3; further trainings leave the number as it is.
        if (plan.Kind == BattleKind::Training && player.newfightcnt() < TrainingBattles) {
            player.set_newfightcnt(player.newfightcnt() + 1);
        }
        // The tasks, the anniversary and the pass leave out trainings and practices. For the other
        // kinds the player must be in the roster, since his entry goes to the tasks.
        if (plan.Kind != BattleKind::Training && plan.Kind != BattleKind::Practice) {
            const auto entry = std::ranges::find(plan.Roster, player.id(), &Msg::PVPPlayer::id);
            CountBattleForTasks(tables, account, *entry, won, record.kills());
            CountBattleForAnniversary(tables, account);
            record.set_bpscore(CountBattleForPass(tables, account, won));
        }
        if (!Holds(account.modes_played(), static_cast<int>(plan.Mode))) {
            account.add_modes_played(static_cast<int>(plan.Mode));
        }
    }

    int ScoreChange() const {
        // An event match pays in its own points instead.
        if (plan.Kind == BattleKind::EventMatch) {
            return 0;
        }
        // Here the record's score is his place, from 1 to 6: the second gets 20 and the sixth
        // loses 15. The 0 at the head of the table lets the place serve as the index.
        if (plan.Mode == Mode::FreeForAll && hasWinner) {
            return FreeForAllScores.at(RoundToInt(record.score()));
        }
        // A battle without a winner ends here for everyone, a free-for-all too, and costs the same
        // as a loss: 15, or nothing in a training.
        if (!won) {
            return plan.Kind == BattleKind::Training ? 0 : ScoreForLoss;
        }
        return ScoreForWin + (best ? ScoreForBestPlayer : 0);
    }

    void PayGoldAndExp() {
        const auto rewards = tables.At<Config::arena>(arena);
        const double share = won ? 1 : ShareForLoss;
        // The best player's rate applies to the gold alone, not to the experience. With a reward
        // of 100 and a rate of 1.5, the best player gets 100 * 0.4 * 1.5 = 60 if he did not win.
        const double bonus = best ? tables.Settings<Config::game_config>()->mvp_reward_rate() : 1;
        const int gold = RoundToInt(rewards->gold_reward() * share * bonus);
        record.set_rewardgold(gold);
        wallet.Grant(Reward::Of(Currency::Gold, gold));

        account.set_last_battle_gold(gold);
        // A clan room's rewards show its gems in the gold's place, so no advert offers more of a gold it does not show.
        const bool showsGold = record.clanbattlerewardgem() <= 0;
        const int advertGold = AdvertGold::ExtraOf(tables, gold);
        // Written after every paid battle, as 0 too, so that the offer of an earlier battle does
        // not stay open.
        account.set_advert_gold(won && showsGold ? advertGold : 0);
        record.set_hasextrareward(account.advert_gold() > 0);

        // The amount goes by the level he has before this experience is added: where a win gives
        // 50, a loss gives 20.
        record.set_exp(RoundToInt(tables.At<Config::player_lv>(player.lv())->win_exp() * share));
        AddPlayerExp(tables, player, record.exp());

        const auto entry = std::ranges::find(plan.Roster, player.id(), &Msg::PVPPlayer::id);
        Msg::Ship& ship = *FindById(*account.mutable_ships(), entry->shipcfgid());
        // `AddShipExp` works on the account's own ship, so the level is read only after it, for
        // the record to show the one he has now.
        record.set_shipexp(AddShipExp(tables, ship, RoundToInt(rewards->ship_exp() * share)));
        record.set_nowshiplv(ship.lv());
    }

    /// Chests come in a fixed round. One that finds no slot becomes the extra chest, unless that is taken too.
    void PayChest() {
        const int slot = FreeSlot();
        // Returns before the chest is counted, so the round does not move on: the chest that found
        // no room is the one his next win with room brings.
        if (slot == 0 && player.has_extrachest()) {
            return;
        }
        const auto round = tables.Settings<Config::loot_box>();
        // With 4 chests in the round and 5 won so far, 5 % 4 picks index 1. The lower bound of 1
        // keeps an empty round from dividing by 0.
        const auto row = tables.At<Config::chest>(
            Entry(round->box_quality(), account.chests_won() % std::max(round->box_quality_size(), 1)));
        account.set_chests_won(account.chests_won() + 1);
        record.set_chestid(row->id());
        record.set_chestlv(arena);

        Msg::BattleChest& chest = slot != 0 ? *account.add_chests() : *player.mutable_extrachest();
        // The extra chest has slot 0, which stands for no slot in `FreeSlot`.
        chest.set_idx(slot);
        chest.set_quality(row->id());
        chest.set_arena(arena);
        chest.set_remaintime(row->open_duration());
        chest.set_mvp(best);
    }

    // The lowest number from 1 to 4 that no chest has, or 0 if all are taken. The chests may stand
    // in any order: with 1 and 3 taken, it gives 2.
    int FreeSlot() const {
        for (int slot = 1; slot <= ChestSlots; ++slot) {
            const auto isThere = [&](const Msg::BattleChest& chest) { return chest.idx() == slot; };
            if (std::none_of(account.chests().begin(), account.chests().end(), isThere)) {
                return slot;
            }
        }
        return 0;
    }

    // The constructor sets the fields in this order, so `player` must stand before `arena`, and
    // `record` and `hasWinner` before `won`.
    const Tables& tables;
    const BattlePlan& plan;
    Account& account;
    Wallet wallet;
    Msg::Player& player;
    Msg::BattleRecord& record;
    const int arena;
    const bool hasWinner;
    const bool won;
    const bool best;
};

} // namespace

PlayedBattle PlayedBy(PlayerId player, const Msg::GameOver& result) {
    PlayedBattle played;
    played.set_room(result.roomid());
    for (const Msg::BattleRecord& record : result.records()) {
        if (record.playerid() != player) {
            played.add_others(record.playerid());
        }
    }
    return played;
}

void SettleBattle(World& world, const BattlePlan& plan, const Msg::GameOver& result,
                  const std::set<PlayerId>& players) {
    for (const PlayerId id : players) {
        // A practice is not shown again at the next login, but its scoreboard may report as any other.
        world.Players.Edit(id, [&](Account& account) { *account.mutable_last_battle() = PlayedBy(id, result); });
        Msg::CheckGameOverA own;
        *own.mutable_mgo() = result;
        own.mutable_players()->Add(plan.Roster.begin(), plan.Roster.end());
        if (plan.Kind != BattleKind::Practice) {
            auto& records = *own.mutable_mgo()->mutable_records();
            // In a battle that pays, each of `players` must have a record. The reference points
            // into `own`, so what the payout writes is in the message stored and pushed below.
            auto& record = *std::find_if(records.begin(), records.end(), [&](auto& it) { return it.playerid() == id; });
            world.Players.Edit(id, [&](Account& account) {
                // Must run before the result is stored, or he would be shown it later without his
                // gains.
                Payout(world, plan, result, account, record).Pay();
                *account.mutable_unseen_result() = own;
            });
            if (plan.Kind == BattleKind::EventMatch) {
                EventMatches::CountBattle(world, plan, result, record);
            }
        }
        // Only the scoreboard is pushed; the roster goes with the stored result.
        Pushes::ToPlayer(world, id, own.mgo());
    }
}

int GrantItemGems(World& world, Account& account, int gems) {
    const Tables& tables = world.Data;
    // Read before the day is written below, or an earlier day's gems would pass for today's.
    const int before = ItemGemsToday(account);
    const int limit = tables.At<Config::battle_item>(static_cast<int>(ItemKind::Gems))->max_num();
    // With a limit of 20 and 18 granted, 5 gems become 2; at or past the limit, none.
    const int granted = Clamp(limit - before, 0, gems);
    account.set_item_gems(before + granted);
    account.set_item_gems_day(static_cast<int>(Schedule::CurrentPeriod(Schedule::Day)));
    Wallet(tables, world.Random, account).Grant(Reward::Of(Currency::Gems, granted));
    return granted;
}

} // namespace Server
