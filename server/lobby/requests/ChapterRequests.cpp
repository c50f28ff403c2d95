// The client fights a chapter by itself. The server keeps the run, offers the buffs and pays the rewards.

#include "engine/core/maths/Math.h"
#include "engine/core/strings/Strings.h"
#include "rules/ChapterRewards.h"
#include "server/battle/BattleServer.h"
#include "server/lobby/requests/FinalMode.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

constexpr size_t BuffsInOffer = 3;

/// In place of a buff's id.
constexpr int Repair = 0;
// Must differ from Repair, which is 0 and a real choice.
constexpr int NoChoice = -1;

// The client sends these as numbers, 0 to 2 in this order, so the order is part of the protocol.
enum class Revival { Declined, ForGems, ForAdvert };

// The chapter being played is the one after the last cleared: with none cleared it is 1.
int ChapterOf(const ChapterProgress& progress) {
    return progress.chapters_cleared() + 1;
}

int LevelsOf(const Tables& tables, int chapter) {
    const auto& levels = tables.Get<Config::pve>()->records();
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [&](auto& it) { return it.area() == chapter; }));
}

// The list starts at chapter 1 in slot 0 and may be shorter than the number of chapters; a chapter
// past its end has nothing claimed. The chapter must be at least 1, or the index turns negative.
int RewardsClaimed(const ChapterProgress& progress, int chapter) {
    return chapter <= progress.rewards_claimed_size() ? progress.rewards_claimed(chapter - 1) : 0;
}

ChapterRun& RunOf(const Caller& caller) {
    return *caller.Me.mutable_chapters()->mutable_run();
}

/// After the first level, one of the offers is a repair. The run's own generator draws them, so that nothing that the
/// lobby draws moves them.
void OfferBuffs(const Caller& caller, ChapterRun& run) {
    std::vector<int> offers;
    for (const auto& buff : caller.Game.Data.Get<Config::pve_buff>()->records()) {
        if (!Holds(run.capped_buffs(), buff.id())) {
            offers.push_back(buff.id());
        }
    }
    // The generator is rebuilt from the stored state and its new state is stored after the
    // shuffle, so the next draw of the run carries on from here.
    RandomGenerator random(run.random_state());
    random.Shuffle(offers);
    run.set_random_state(random.State());
    const bool withRepair = run.level() > 1;
    // With few buffs left the offer is shorter. The minimum matters: resizing a short list upwards
    // would fill it with zeros, and 0 means a repair. On level 1 up to three buffs remain, later
    // up to two and the repair.
    offers.resize(std::min(offers.size(), withRepair ? BuffsInOffer - 1 : BuffsInOffer));
    if (withRepair) {
        offers.push_back(Repair);
    }
    run.mutable_offered_buffs()->Assign(offers.begin(), offers.end());
}

void SendProgress(const Caller& caller, const Msg::GetPveInfoR&, Msg::GetPveInfoA& answer) {
    const ChapterProgress& progress = caller.Me.chapters();
    answer.set_pveindex(ChapterOf(progress));
    answer.set_pvesubindex(progress.run().running() ? progress.run().level() : 1);
    answer.set_bestsubindex(progress.best_level());
    std::vector<std::string> claimed;
    for (int chapter = 1; chapter <= FinalMode::Chapter; ++chapter) {
        claimed.push_back(std::to_string(RewardsClaimed(progress, chapter)));
    }
    answer.set_pverewardprocess(Join(claimed, ","));
    FinalMode::Describe(caller, answer);
}

void StartRun(const Caller& caller, const Msg::StartPveBattleR& request, Msg::StartPveBattleA& answer) {
    ChapterProgress& progress = *caller.Me.mutable_chapters();
    const Msg::Ship* ship = FindById(caller.Me.ships(), request.shipcfgid());
    // The wait is asked for here and again at the end, because NoteRun may change the progress in
    // between.
    answer.set_isok(ship != nullptr && ship->builded() && FinalMode::SecondsUntilOpen(progress) == 0);
    if (answer.isok()) {
        if (ChapterOf(progress) == FinalMode::Chapter) {
            FinalMode::NoteRun(caller.Game.Data, progress);
        }
        ChapterRun& run = RunOf(caller);
        // Drops a run still in progress, with its buffs and its spent revival. It also sets the
        // last finished level back to 0, so that finishing level 1 again is not taken for a repeat
        // from the run before.
        run.Clear();
        run.set_running(true);
        run.set_ship(ship->cfgid());
        run.set_level(1);
        run.set_seconds_left(ToInt(caller.Game.Data.Settings<Config::pve_config>()->battle_dur_time()));
        run.set_last_choice(NoChoice);
        run.set_random_state(caller.Game.Battles.NewSeed());
        OfferBuffs(caller, run);
        *answer.mutable_buffids() = run.offered_buffs();
    }
    answer.set_nextcanplayfinaltime(FinalMode::SecondsUntilOpen(progress));
}

void ContinueRun(const Caller& caller, const Msg::BackToPveBattleR&, Msg::BackToPveBattleA& answer) {
    // The answer cannot refuse. A run that is over comes back without time, which ends it on the client too.
    const ChapterRun& run = caller.Me.chapters().run();
    answer.set_shipcfgid(run.running() ? run.ship() : caller.Player().nowship());
    // A player who has not started a run has level 0 stored, while levels count from 1.
    answer.set_curindex(std::max(run.level(), 1));
    if (run.running()) {
        answer.set_curhp(run.hp());
        *answer.mutable_buffids() = run.buffs();
        answer.set_hasrebirthtime(!run.revival_spent());
        answer.set_remainingtime(run.seconds_left());
    }
}

// Expects a request that FinishLevel has already matched to the running level. It moves the run on
// to the next level, or ends it when the chapter is cleared.
void WinLevel(const Caller& caller, const Msg::FinishPveBattleR& request, Msg::FinishPveBattleA& answer) {
    ChapterProgress& progress = *caller.Me.mutable_chapters();
    ChapterRun& run = RunOf(caller);
    const int chapter = ChapterOf(progress);
    progress.set_best_level(std::max(progress.best_level(), run.level()));
    // The final chapter is tested first, so it is not cleared here however high the level: its
    // runs go on until lost. ChapterOf therefore does not pass it.
    if (chapter == FinalMode::Chapter) {
        FinalMode::NoteLevel(progress, run.ship(), run.level());
    } else if (run.level() >= LevelsOf(caller.Game.Data, chapter)) {
        progress.set_chapters_cleared(chapter);
        // The best level belongs to the current chapter, so the next one starts from 0.
        progress.set_best_level(0);
        run.set_running(false);
        return;
    }
    const auto settings = caller.Game.Data.Settings<Config::pve_config>();
    // The interval is tested before the division, so 0 turns adverts off. With an interval of 3,
    // an advert can come after levels 3, 6 and 9, and then by the chance in ad_rate.
    const bool advertIsDue = settings->ad_interval() > 0 && run.level() % settings->ad_interval() == 0;
    RandomGenerator random(run.random_state());
    answer.set_iswatchad(advertIsDue && random.Value() < settings->ad_rate());
    // Has to be stored before OfferBuffs, which builds its own generator from the run's state.
    run.set_random_state(random.State());
    // Raised before the offer, so that after level 1 OfferBuffs sees level 2 and includes the
    // repair.
    run.set_level(run.level() + 1);
    // At least 1, because a stored 0 is what a new run, a repair and a revival leave behind.
    run.set_hp(std::max(request.curhp(), 1));
    run.set_seconds_left(std::max(request.remainingtime(), 0));
    run.clear_offered_buffs();
    if (!answer.iswatchad()) {
        OfferBuffs(caller, run);
        *answer.mutable_buffids() = run.offered_buffs();
    }
}

void FinishLevel(const Caller& caller, const Msg::FinishPveBattleR& request, Msg::FinishPveBattleA& answer) {
    ChapterRun& run = RunOf(caller);
    // A finish sent twice gets the stored answer and does not count as a second win. This stands
    // before the running check, since a loss or a cleared chapter has already stopped the run when
    // the repeat arrives.
    if (request.curindex() == run.last_finished_level()) {
        answer = run.last_finish();
        return;
    }
    if (!run.running() || request.curindex() != run.level() || request.shipcfgid() != run.ship()) {
        return;
    }
    if (request.iswin()) {
        answer.set_isvalid(true);
        WinLevel(caller, request, answer);
    } else {
        run.set_running(false);
    }
    // Forgets the choice made before this level, so that it cannot confirm the same buff for the
    // next offer.
    run.set_last_choice(NoChoice);
    run.set_last_finished_level(request.curindex());
    *run.mutable_last_finish() = answer;
}

void ChooseBuff(const Caller& caller, const Msg::ChoosePveBuffR& request, Msg::ChoosePveBuffA& answer) {
    ChapterRun& run = RunOf(caller);
    const int buff = request.buffid();
    // Taking a buff empties the offer, so a repeated request skips this block and the buff is not
    // added twice. The last line still reports success, because the last choice matches.
    if (run.running() && Holds(run.offered_buffs(), buff)) {
        run.clear_offered_buffs();
        run.set_last_choice(buff);
        if (buff == Repair) {
            run.set_hp(0);
        } else {
            run.add_buffs(buff);
        }
        if (request.except()) {
            run.add_capped_buffs(buff);
        }
    }
    // NoChoice is ruled out because a request for -1 would otherwise match a run in which nothing
    // was chosen.
    answer.set_issuccess(run.running() && buff != NoChoice && run.last_choice() == buff);
}

Msg::PveRebornA::Rlt TryRevive(const Caller& caller, Revival revival) {
    ChapterRun& run = RunOf(caller);
    // The value is cast from the client's number and may be anything, so it is checked against
    // both ends of the enum.
    if (!run.running() || revival < Revival::Declined || revival > Revival::ForAdvert) {
        return Msg::PveRebornA::Other;
    }
    // Declining uses up the run's one revival without noting a level, so a later request on a run
    // not revived before is refused.
    if (revival == Revival::Declined) {
        run.set_revival_spent(true);
        return Msg::PveRebornA::Success;
    }
    if (run.revival_spent()) {
        // A repeat on the level of the revival is answered with success, without a second payment
        // or any change to the run.
        return run.revived_on_level() == run.level() ? Msg::PveRebornA::Success : Msg::PveRebornA::RebornTimes_Err;
    }
    const int price = revival == Revival::ForGems ? caller.Game.Data.Settings<Config::pve_config>()->rebirth_gem() : 0;
    if (!Wallet(caller).Pay(Reward::Of(Currency::Gems, price))) {
        return Msg::PveRebornA::NotEnoughGem_Err;
    }
    run.set_revival_spent(true);
    run.set_revived_on_level(run.level());
    run.set_hp(0);
    return Msg::PveRebornA::Success;
}

void Revive(const Caller& caller, const Msg::PveRebornR& request, Msg::PveRebornA& answer) {
    answer.set_rlt(TryRevive(caller, static_cast<Revival>(request.reborntype())));
    // Read after TryRevive, so that the answer shows the gems left after the payment.
    answer.set_curgem(caller.Player().gem());
}

/// The client takes this answer as its ship's hit points, and the advert gives none.
void WatchAdvert(const Caller& caller, const Msg::WatchPveAdR&, Msg::WatchPveAdA& answer) {
    answer.set_curhp(std::max(caller.Me.chapters().run().hp(), 1));
}

void PayLevelReward(const Caller& caller, const Msg::ReceivePveRewardR& request, Msg::ReceivePveRewardA& answer) {
    // Every early return below leaves this answer standing.
    answer.set_rlt(Msg::ReceivePveRewardA::NotFinish_Err);
    const ChapterProgress& progress = caller.Me.chapters();
    const int chapter = request.idx();
    if (chapter < 1 || chapter > ChapterOf(progress)) {
        return;
    }
    const int claimed = RewardsClaimed(progress, chapter);
    // Rewards are claimed in order: the count already claimed picks the next one, and the level in
    // the request must match it. An earlier chapter is already cleared, so the best level is
    // compared only for the current one.
    const auto reward = ChapterRewards::At(caller.Game.Data, chapter, claimed);
    if (!reward || reward->Level != request.subidx() ||
        (chapter == ChapterOf(progress) && progress.best_level() < reward->Level)) {
        return;
    }
    auto& counts = *caller.Me.mutable_chapters()->mutable_rewards_claimed();
    // Fills the list with zeros up to the final chapter, so that a first claim in chapter 3 can
    // write slot 2.
    counts.Resize(FinalMode::Chapter, 0);
    counts.Set(chapter - 1, claimed + 1);
    Wallet(caller).Grant(Reward::Of(Currency::Gems, reward->Gems));
    answer.set_rlt(Msg::ReceivePveRewardA::Success);
}

} // namespace

void AddChapterRequests(Router& router) {
    router.Add(SendProgress);
    router.Add(StartRun);
    router.Add(ContinueRun);
    router.Add(FinishLevel);
    router.Add(ChooseBuff);
    router.Add(Revive);
    router.Add(WatchAdvert);
    router.Add(PayLevelReward);
}

} // namespace Server
