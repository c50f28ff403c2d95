// The day's tasks, their score and boxes, the week's boxes, and the training box. A day's tasks are drawn from
// `new_quest` until their score passes the daily chest's need, with the three battle tasks drawn from `quest`.

#include "engine/core/strings/Strings.h"
#include "rules/Fleet.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestPieces.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

using namespace Schedule;

constexpr int LoginTask = 1;
constexpr int BattlesTask = 11;
constexpr int FirstBattleTask = 12;
constexpr int LastBattleTask = 14;
// Rows of `quest_award`: 1 to 4 are the day's boxes, 5 is the daily chest, and 6 and 7 are the
// weekly chests. The claimed flag of a row is kept in boxes at row - 1, so the daily chest uses
// index 4.
constexpr int DailyChestRow = 5;
constexpr int FirstWeeklyRow = 6;
constexpr int LastRow = 7;
constexpr int GemBox = 2;
constexpr int TrainingChest = 22;
// The chest is handed out only while `newfightcnt` equals this value; opening it moves the count
// on to TrainingChestOpened, so a second request is refused.
constexpr int TrainingChestReady = 3;
constexpr int TrainingChestOpened = 4;

/// The `quest` kinds that a battle can count; the first, by the size of a ship, the tables cannot tell.
enum BattleQuest { ByShip = 2, ByShipType, ByCaptain, ByShipQuality, ByCaptainQuality, AnyWin, SinkByShipType, Sink };

/// The tasks that belong to a feature, and are given only once it is open.
enum DailyQuest { DonateOrdinary = 3, DonateRare, AskForParts, BuyParts = 7, RecruitCrew, CollectIdle, SinkMonster };

TaskProgress& Progress(const Caller& caller) {
    return *caller.Me.mutable_tasks();
}

// Decides whether a task may be drawn or swapped in. The clan tasks need a clan tag, and the
// others are measured by arena, level or number of fights against `unlock_sys`. An id without a
// case of its own counts as open.
bool IsOpen(const Caller& caller, int taskId) {
    const Msg::Player& player = caller.Player();
    const auto opens = caller.Game.Data.Settings<Config::unlock_sys>();
    const int arena = Rules::ArenaOfScore(caller.Game.Data, player.bestscore());
    switch (taskId) {
    case DonateOrdinary:
    case DonateRare:
    case AskForParts:
        return !player.clantag().empty();
    case BuyParts:
        return arena >= opens->shop();
    case RecruitCrew:
        return player.lv() >= opens->crew();
    case CollectIdle:
    case SinkMonster:
        return player.fighttimes() >= opens->adventure();
    default:
        return true;
    }
}

// Draws one `quest` kind at random, leaving out ids below ByShip, and then one of its parameters.
// The task keeps the slot's id, while the drawn kind goes into battletaskid, which CountsFor reads
// later. Kinds are drawn separately for each slot, so two slots can hold the same one.
Msg::DailyTask BattleTask(const Caller& caller, int taskId) {
    RandomGenerator& random = caller.Game.Random;
    std::vector<int> kinds;
    for (const auto& row : caller.Game.Data.Get<Config::quest>()->records()) {
        if (row.id() >= ByShip) {
            kinds.push_back(row.id());
        }
    }
    const auto quest = caller.Game.Data.At<Config::quest>(random.Pick(kinds));
    // The slot sets the difficulty: task 12 gives 0, 13 gives 1 and 14 gives 2, and that index
    // chooses both the condition and the gold.
    const int difficulty = taskId - FirstBattleTask;
    Msg::DailyTask task;
    task.set_id(taskId);
    task.set_battletaskid(quest->id());
    // A kind without parameters stores 0; the kinds that ignore the parameter in CountsFor are not
    // affected by it.
    task.set_param(quest->param_size() > 0 ? random.Pick(quest->param()) : 0);
    task.set_condition(Entry(quest->condition(), difficulty));
    task.set_rewardgold(Entry(quest->gold(), difficulty));
    return task;
}

Msg::DailyTask DailyTask(const Caller& caller, const Config::new_quest::Record& row) {
    if (row.id() >= FirstBattleTask && row.id() <= LastBattleTask) {
        return BattleTask(caller, row.id());
    }
    Msg::DailyTask task;
    task.set_id(row.id());
    task.set_condition(row.count());
    // A task pays gold in the task dialog: as much as its score, ten times over.
    task.set_rewardgold(row.score() * 10);
    // The login task starts with one step done, so it does not wait for a later count; the others
    // start from 0.
    task.set_process(row.id() == LoginTask ? 1 : 0);
    return task;
}

// A missing row counts as a need of 0, which a score of 0 already meets.
int NeedScore(const Caller& caller, int row) {
    const auto box = caller.Game.Data.Find<Config::quest_award>(row);
    return box ? box->need_score() : 0;
}

// A task whose row is missing adds nothing to the score, but it can still be claimed.
int ScoreOf(const Caller& caller, int taskId) {
    const auto row = caller.Game.Data.Find<Config::new_quest>(taskId);
    return row ? row->score() : 0;
}

/// The login, the battles and the battle tasks always, and open features drawn at random until the score is enough.
void DrawTasks(const Caller& caller) {
    TaskProgress& progress = Progress(caller);
    // Both lists go together: the swapped ids refer to the old day's tasks and would block swaps
    // in the new one.
    progress.clear_tasks();
    progress.clear_swapped();
    std::vector<const Config::new_quest::Record*> others;
    int score = 0;
    for (const auto& row : caller.Game.Data.Get<Config::new_quest>()->records()) {
        // This takes task 1 and everything from 11 up, which leaves ids 2 to 10 for the random
        // draw.
        const bool always = row.id() == LoginTask || row.id() >= BattlesTask;
        if (always) {
            *progress.add_tasks() = DailyTask(caller, row);
            score += row.score();
        } else if (IsOpen(caller, row.id())) {
            others.push_back(&row);
        }
    }
    // Only the order is random; the loop below then takes tasks from the front, so none is drawn
    // twice.
    caller.Game.Random.Shuffle(others);
    for (const auto* row : others) {
        // The comparison is strict: with a need of 100, a total of exactly 100 draws one more
        // task. If the open tasks run out first, the day simply has fewer.
        if (score > NeedScore(caller, DailyChestRow)) {
            break;
        }
        *progress.add_tasks() = DailyTask(caller, *row);
        score += row->score();
    }
    // The shuffled tasks were appended after the fixed ones, so sorting by id puts the list back
    // in table order.
    std::ranges::sort(*progress.mutable_tasks(), {}, &Msg::DailyTask::id);
}

/// A new day draws new tasks and empties the daily boxes; a new week empties the weekly ones too.
void Roll(const Caller& caller) {
    // Nothing resets the tasks at midnight; the change is noticed when a request calls this. It
    // has to run before FindTask, because DrawTasks rebuilds the list and a pointer taken earlier
    // would dangle.
    TaskProgress& progress = Progress(caller);
    // Gives a new account all seven flags, so that reading row - 1 stays in range. Flags already
    // there keep their values.
    progress.mutable_boxes()->Resize(LastRow, false);
    if (progress.week() != CurrentPeriod(Week)) {
        progress.set_week(CurrentPeriod(Week));
        progress.set_weekly_score(0);
        // Rows 6 and 7 are cleared here, at indexes 5 and 6; the daily loop below clears rows 1 to
        // 5, at indexes 0 to 4. The two periods are compared separately, so a new day within the
        // same week leaves the weekly score and chests alone.
        for (int row = FirstWeeklyRow; row <= LastRow; ++row) {
            progress.set_boxes(row - 1, false);
        }
    }
    if (progress.day() != CurrentPeriod(Day)) {
        progress.set_day(CurrentPeriod(Day));
        progress.set_score(0);
        for (int row = 1; row < FirstWeeklyRow; ++row) {
            progress.set_boxes(row - 1, false);
        }
        DrawTasks(caller);
    }
}

// The pointer leads into the stored list, so changes through it are kept. It is null if the day
// lacks the task, and it must not be used after the list is redrawn.
Msg::DailyTask* FindTask(const Caller& caller, int taskId) {
    for (Msg::DailyTask& task : *Progress(caller).mutable_tasks()) {
        if (task.id() == taskId) {
            return &task;
        }
    }
    return nullptr;
}

// Lists the amounts of rows 1 to 4, each in gems or gold as its row says and chosen by the
// player's arena. These are the plain amounts: ReceiveBox adds the subscription's bonus only when
// it pays.
std::string BoxAmounts(const Caller& caller) {
    const int arena = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    std::vector<std::string> amounts;
    for (int row = 1; row < DailyChestRow; ++row) {
        const auto box = caller.Game.Data.At<Config::quest_award>(row);
        amounts.push_back(
            std::to_string(Entry(box->award_type() == GemBox ? box->award_gem() : box->award_gold(), arena)));
    }
    return Join(amounts, ",");
}

void SendTasks(const Caller& caller, const Msg::RefreshDailyTaskR&, Msg::RefreshDailyTaskA& answer) {
    Roll(caller);
    const TaskProgress& progress = Progress(caller);
    answer.mutable_tasklist()->CopyFrom(progress.tasks());
    answer.set_nextrefreshtime(SecondsLeftOf(Day));
    std::vector<std::string> states;
    // One digit a row, in row order: with only the first box claimed, the text is "1,0,0,0,0,0,0".
    for (const bool claimed : progress.boxes()) {
        states.push_back(claimed ? "1" : "0");
    }
    answer.set_rewardrecievedstate(Join(states, ","));
    answer.set_cursocre(progress.score());
    answer.set_curweeklysocre(progress.weekly_score());
    answer.set_rewards(BoxAmounts(caller));
}

// A template because the two claim answers have separate Rlt enums with the same value names. The
// null check comes first, since the later ones read the task. A claimed task is reported as
// received even though its progress is also complete.
template <class Answer>
typename Answer::Rlt CheckClaim(const Msg::DailyTask* task) {
    if (task == nullptr) {
        return Answer::Err_No_Exist;
    }
    if (task->isreceived()) {
        return Answer::Err_Received;
    }
    return task->process() >= task->condition() ? Answer::Success : Answer::Err_ProccessErr;
}

// Claiming here adds the task's score to both the day and the week, while ReceiveTask pays gold.
// Both use the same isreceived flag, so once either has claimed a task, the other refuses it.
void ReceiveDailyTask(const Caller& caller, const Msg::ReceiveDailyTaskR& request, Msg::ReceiveDailyTaskA& answer) {
    Roll(caller);
    Msg::DailyTask* task = FindTask(caller, request.id());
    answer.set_rlt(CheckClaim<Msg::ReceiveDailyTaskA>(task));
    TaskProgress& progress = Progress(caller);
    if (answer.rlt() == Msg::ReceiveDailyTaskA::Success) {
        task->set_isreceived(true);
        // The score is read from the table at the time of the claim, not stored with the task.
        progress.set_score(progress.score() + ScoreOf(caller, task->id()));
        progress.set_weekly_score(progress.weekly_score() + ScoreOf(caller, task->id()));
    }
    // The totals are sent on a refusal too, so the answer carries the current scores either way.
    answer.set_cursocre(progress.score());
    answer.set_curweeklysocre(progress.weekly_score());
}

void ReceiveTask(const Caller& caller, const Msg::ReceiveTaskR& request, Msg::ReceiveTaskA& answer) {
    Roll(caller);
    Msg::DailyTask* task = FindTask(caller, request.id());
    answer.set_rlt(CheckClaim<Msg::ReceiveTaskA>(task));
    if (answer.rlt() == Msg::ReceiveTaskA::Success) {
        // Marked before the gold is granted; a repeated request then stops in CheckClaim.
        task->set_isreceived(true);
        Wallet(caller).Grant(Reward::Of(Currency::Gold, task->rewardgold()));
    }
    answer.set_gold(caller.Player().gold());
}

void SwapTask(const Caller& caller, const Msg::RefreshOneTaskR& request, Msg::RefreshOneTaskA& answer) {
    Roll(caller);
    TaskProgress& progress = Progress(caller);
    Msg::DailyTask* task = FindTask(caller, request.id());
    if (task == nullptr || task->isreceived()) {
        answer.set_rlt(Msg::RefreshOneTaskA::Err_No_Exist);
        return;
    }
    // The list holds the ids of tasks that came from a swap. If task 5 became task 8, then 8 is
    // recorded and cannot be swapped again that day; a battle task keeps its id, so its slot
    // changes once a day.
    if (Holds(progress.swapped(), request.id())) {
        answer.set_rlt(Msg::RefreshOneTaskA::Err_Has_Refreshed);
        return;
    }
    std::vector<const Config::new_quest::Record*> choices;
    for (const auto& row : caller.Game.Data.Get<Config::new_quest>()->records()) {
        // Only ids below 12 that are open and not in today's list qualify. Those already claimed
        // are still in the list, so they cannot come back this way.
        if (row.id() < FirstBattleTask && FindTask(caller, row.id()) == nullptr && IsOpen(caller, row.id())) {
            choices.push_back(&row);
        }
    }
    // A battle task changes its kind; another task is changed for one that the day lacks.
    const Msg::DailyTask swapped = request.id() >= FirstBattleTask || choices.empty()
                                       ? BattleTask(caller, request.id())
                                       : DailyTask(caller, *caller.Game.Random.Pick(choices));
    // With no choices left, the fallback above keeps the requested id. An ordinary task that comes
    // back with its own id therefore means that nothing could replace it, and the request ends
    // before the stored task is touched.
    if (swapped.id() == request.id() && request.id() < FirstBattleTask) {
        answer.set_rlt(Msg::RefreshOneTaskA::Err_No_Exist);
        return;
    }
    *task = swapped;
    // The new id is recorded, not the requested one. The task itself was overwritten in place, so
    // any progress on the old one is gone.
    progress.add_swapped(swapped.id());
    answer.set_rlt(Msg::RefreshOneTaskA::Success);
    Msg::Task& sent = *answer.mutable_task();
    sent.set_id(swapped.id());
    sent.set_condition(swapped.condition());
    sent.set_param(swapped.param());
    sent.set_process(swapped.process());
    sent.set_rewardgold(swapped.rewardgold());
}

void ReceiveBox(const Caller& caller, const Msg::ReceiveDailyTaskRewardR& request,
                Msg::ReceiveDailyTaskRewardA& answer) {
    Roll(caller);
    TaskProgress& progress = Progress(caller);
    const int row = request.rewardid();
    const auto box = caller.Game.Data.Find<Config::quest_award>(row);
    // Rows from 5 up hold chests, which PickTaskChest and PickWeeklyChest open. The null check
    // must come first, as the branches below read the box.
    if (box == nullptr || row >= DailyChestRow) {
        answer.set_rlt(Msg::ReceiveDailyTaskRewardA::Other);
    } else if (progress.boxes(row - 1)) {
        answer.set_rlt(Msg::ReceiveDailyTaskRewardA::Err_Received);
    } else if (progress.score() < box->need_score()) {
        answer.set_rlt(Msg::ReceiveDailyTaskRewardA::Err_ProccessErr);
    } else {
        const int arena = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
        const bool isGems = box->award_type() == GemBox;
        // The box type selects the gem or the gold list, and the arena selects the entry in it, as
        // in BoxAmounts.
        const std::int64_t amount = Entry(isGems ? box->award_gem() : box->award_gold(), arena);
        // The subscription's bonus is applied at the moment of payment, so it depends on what the
        // player has when he claims, not when he earned the score.
        const double bonus = SubscriptionBenefit(caller, Rules::Subscription::Benefit::TaskBoxes);
        Wallet(caller).Grant(
            Reward::Of(isGems ? Currency::Gems : Currency::Gold, Rules::Subscription::Raised(amount, bonus)));
        progress.set_boxes(row - 1, true);
        answer.set_rlt(Msg::ReceiveDailyTaskRewardA::Success);
    }
    answer.set_cursocre(progress.score());
    answer.set_curweeklysocre(progress.weekly_score());
}

/// Opens the chest and writes what it held into the answer.
template <class Answer>
void OpenChest(const Caller& caller, int chestId, Answer& answer) {
    // Grants the chest at once and reports what came out of it. It checks nothing, so the caller
    // must first confirm that the chest is due, and must mark it as opened afterwards.
    ChestPieces held = ChestPieces::Of(Wallet(caller).Grant({.Kind = RewardKind::Chest, .Id = chestId, .Count = 1}));
    answer.mutable_pices()->Swap(&held.Pieces);
    answer.set_gold(held.Gold);
    answer.set_rewardgem(static_cast<int>(held.Gems));
}

// Serves two separate chests. The training chest depends only on `newfightcnt` and returns before
// Roll, without touching the day's tasks; the daily chest depends on the day's score and its flag
// in boxes.
void PickTaskChest(const Caller& caller, const Msg::PickTaskChestR& request, Msg::PickTaskChestA& answer) {
    Msg::Player& player = caller.Player();
    if (request.isnewfight()) {
        if (player.newfightcnt() != TrainingChestReady) {
            answer.set_rlt(Msg::PickTaskChestA::Err_ProccessErr);
            return;
        }
        OpenChest(caller, TrainingChest, answer);
        player.set_newfightcnt(TrainingChestOpened);
        answer.set_rlt(Msg::PickTaskChestA::Success);
        return;
    }
    Roll(caller);
    TaskProgress& progress = Progress(caller);
    // Seconds since the last daily chest, with a floor of 0 in case the stored time lies ahead of
    // the clock. A successful claim replaces it with 0 below.
    answer.set_lasttask(static_cast<int>(std::max<std::int64_t>(0, WorldClock::Now() - progress.last_chest_at())));
    // Roll has already cleared the flag if the day changed, so a set flag means that today's chest
    // is gone.
    if (progress.boxes(DailyChestRow - 1)) {
        answer.set_rlt(Msg::PickTaskChestA::Err_TimeErr);
        return;
    }
    if (progress.score() < NeedScore(caller, DailyChestRow)) {
        answer.set_rlt(Msg::PickTaskChestA::Err_ProccessErr);
        return;
    }
    OpenChest(caller, caller.Game.Data.At<Config::quest_award>(DailyChestRow)->award_chest_id(), answer);
    progress.set_boxes(DailyChestRow - 1, true);
    progress.set_last_chest_at(WorldClock::Now());
    answer.set_lasttask(0);
    answer.set_rlt(Msg::PickTaskChestA::Success);
}

void PickWeeklyChest(const Caller& caller, const Msg::PickTaskWeeklyChestR& request,
                     Msg::PickTaskWeeklyChestA& answer) {
    Roll(caller);
    TaskProgress& progress = Progress(caller);
    const int row = request.rewardid();
    answer.set_curweeklysocre(progress.weekly_score());
    // The range is checked before the flag is read: the row comes from the request, and boxes has
    // entries only for rows 1 to 7.
    if (row < FirstWeeklyRow || row > LastRow) {
        answer.set_rlt(Msg::PickTaskWeeklyChestA::Other);
    } else if (progress.boxes(row - 1)) {
        answer.set_rlt(Msg::PickTaskWeeklyChestA::Err_Received);
    } else if (progress.weekly_score() < NeedScore(caller, row)) {
        answer.set_rlt(Msg::PickTaskWeeklyChestA::Err_ProccessErr);
    } else {
        OpenChest(caller, caller.Game.Data.At<Config::quest_award>(row)->award_chest_id(), answer);
        progress.set_boxes(row - 1, true);
        answer.set_rlt(Msg::PickTaskWeeklyChestA::Success);
    }
}

// Tells whether a battle moves this task on, not by how much; CountBattleForTasks chooses the
// step. A ship or captain missing from the tables fails the type and quality kinds.
bool CountsFor(const Tables& tables, const Msg::DailyTask& task, const Msg::PVPPlayer& entry, bool won) {
    const auto ship = tables.Find<Config::ships>(entry.shipcfgid());
    const auto captain = tables.Find<Config::captains>(entry.captaincfgid());
    switch (task.battletaskid()) {
    case ByShip:
        return won && entry.shipcfgid() == task.param();
    case ByShipType:
    case SinkByShipType:
        // Two kinds share this test: ByShipType also needs a win, while SinkByShipType counts in a
        // lost battle as well.
        return (won || task.battletaskid() == SinkByShipType) && ship && ship->type() == task.param();
    case ByCaptain:
        return won && entry.captaincfgid() == task.param();
    case ByShipQuality:
        return won && ship && ship->quality() == task.param();
    case ByCaptainQuality:
        return won && captain && captain->quality() == task.param();
    case AnyWin:
        return won;
    case Sink:
        // A battle without kills passes too, but then the step added is 0.
        return true;
    default:
        return false;
    }
}

} // namespace

// Does not call Roll, so it adds to whatever list is stored. An id that is not in the list is
// ignored.
void CountTask(Account& account, int taskId, int times) {
    for (Msg::DailyTask& task : *account.mutable_tasks()->mutable_tasks()) {
        if (task.id() == taskId && !task.isreceived()) {
            // Progress stops at the condition: with 4 of 5 done, 3 more give 5, not 7.
            task.set_process(std::min(task.condition(), task.process() + times));
        }
    }
}

void CountBattleForTasks(const Tables& tables, Account& account, const Msg::PVPPlayer& entry, bool won, int kills) {
    // The stored tasks belong to another day and will be replaced at the next Roll, so a battle
    // fought before that is not counted for them.
    if (account.tasks().day() != CurrentPeriod(Day)) {
        return;
    }
    // A battle counts here whether it was won or lost.
    CountTask(account, BattlesTask, 1);
    for (Msg::DailyTask& task : *account.mutable_tasks()->mutable_tasks()) {
        // Sinking tasks advance by the number of kills, the others by one a battle. With a
        // condition of 10 and progress of 8, three kills give 10.
        const bool byKills = task.battletaskid() == SinkByShipType || task.battletaskid() == Sink;
        if (task.id() >= FirstBattleTask && !task.isreceived() && CountsFor(tables, task, entry, won)) {
            task.set_process(std::min(task.condition(), task.process() + (byKills ? kills : 1)));
        }
    }
}

void AddTaskRequests(Router& router) {
    router.Add(SendTasks);
    router.Add(ReceiveDailyTask);
    router.Add(ReceiveTask);
    router.Add(SwapTask);
    router.Add(ReceiveBox);
    router.Add(PickTaskChest);
    router.Add(PickWeeklyChest);
}

} // namespace Server
