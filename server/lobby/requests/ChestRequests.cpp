// The four battle chest slots and the extra chest: unlocking, queueing, adverts and opening.

#include "engine/core/Log.h"
#include "rules/Chests.h"
#include "rules/PassLevels.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <algorithm>

namespace Server {
namespace {

using Chests = google::protobuf::RepeatedPtrField<Msg::BattleChest>;

// The two values of `ispickbydiamond` that PickChest accepts. It answers anything else with Other.
enum Opening { PayWithGems = 1, TimerOver = 2 };
// A chest stays Unlocking after its timer has run out, so the state alone does not show a running
// timer. IsUnlocking also compares the ready moment with the clock.
enum State { Locked, Unlocking, Queued };

std::int64_t Now() {
    return WorldClock::Now();
}

/// The battle pass's VIP, which lets a second chest wait in line, holds for the season in which it was bought.
bool HasPassVip(const Caller& caller) {
    const PassProgress& pass = caller.Me.pass();
    return pass.season() == Schedule::CurrentPeriod(Schedule::Season) && PassLevels::HoldsVip(pass.vip_state());
}

// The pointer leads into the account's own list, so changes through it are kept, and it must not
// be used once that list has lost an element. It is null for an empty slot.
Msg::BattleChest* ChestIn(const Caller& caller, int slot) {
    for (Msg::BattleChest& chest : *caller.Me.mutable_chests()) {
        if (chest.idx() == slot) {
            return &chest;
        }
    }
    return nullptr;
}

/// What unlocking takes from the start. The chest's `quality` is its row. One that the tables lack keeps its own.
int WholeTime(const Caller& caller, const Msg::BattleChest& chest) {
    const auto row = caller.Game.Data.Find<Config::chest>(chest.quality());
    return row ? row->open_duration() : chest.remaintime();
}

// Ready moments are kept on the account by slot, apart from the chests. A slot without an entry
// counts as ready now, which leaves nothing to wait for.
std::int64_t ReadyAt(const Caller& caller, const Msg::BattleChest& chest) {
    const auto& moments = caller.Me.chest_ready_at();
    const auto found = moments.find(chest.idx());
    return found != moments.end() ? found->second : Now();
}

void SetReadyAt(const Caller& caller, const Msg::BattleChest& chest, std::int64_t moment) {
    (*caller.Me.mutable_chest_ready_at())[chest.idx()] = moment;
}

bool IsUnlocking(const Caller& caller, const Msg::BattleChest& chest) {
    return chest.state() == Unlocking && ReadyAt(caller, chest) > Now();
}

Msg::BattleChest* FirstWith(const Caller& caller, const std::function<bool(const Msg::BattleChest&)>& matches) {
    const auto found = std::ranges::find_if(*caller.Me.mutable_chests(), matches);
    return found != caller.Me.mutable_chests()->end() ? &*found : nullptr;
}

Msg::BattleChest* UnlockingChest(const Caller& caller) {
    return FirstWith(caller, [&](const Msg::BattleChest& chest) { return IsUnlocking(caller, chest); });
}

Msg::BattleChest* QueuedChest(const Caller& caller) {
    return FirstWith(caller, [](const Msg::BattleChest& chest) { return chest.state() == Queued; });
}

/// Seconds until the chest is ready, for its price and its countdown. A locked chest needs its whole time.
std::int64_t SecondsToWait(const Caller& caller, const Msg::BattleChest& chest) {
    if (chest.state() == Locked) {
        return WholeTime(caller, chest);
    }
    return std::max<std::int64_t>(ReadyAt(caller, chest) - Now(), 0);
}

void StartUnlocking(const Caller& caller, Msg::BattleChest& chest, std::int64_t from) {
    chest.set_state(Unlocking);
    // The adverts are set anew at each start, so a queued chest gets its allowance when its own
    // timer begins.
    chest.set_adopentimes(caller.Game.Options.ChestAdverts);
    SetReadyAt(caller, chest, from + WholeTime(caller, chest));
}

/// A queued chest is ready its whole time after the unlocking one, and starts as soon as that one has ended.
void SettleQueue(const Caller& caller) {
    Msg::BattleChest* queued = QueuedChest(caller);
    if (queued == nullptr) {
        return;
    }
    if (const Msg::BattleChest* unlocking = UnlockingChest(caller)) {
        // The moment is worked out again at each settling, so an advert that shortens the first
        // chest also brings the second one forward. If the first is ready at 1000 and the queued
        // one takes 300, it is ready at 1300.
        SetReadyAt(caller, *queued, ReadyAt(caller, *unlocking) + WholeTime(caller, *queued));
        return;
    }
    const bool isBehind = caller.Me.chest_ready_at().contains(queued->idx());
    // The start is worked back from the stored moment: 1300 less 300 is 1000, so a settling at
    // 1100 finds the chest 100 seconds in, with 200 left. If the chest ahead was opened early, at
    // 900, that start would lie in the future, and the cap at Now() starts the queued chest at
    // once.
    const std::int64_t begun = isBehind ? ReadyAt(caller, *queued) - WholeTime(caller, *queued) : Now();
    StartUnlocking(caller, *queued, std::min(begun, Now()));
}

/// The slots as the client counts them: a running timer is sent as the seconds that are left.
Chests ChestsToSend(const Caller& caller) {
    // Settling comes first because it can turn a queued chest into an unlocking one, which changes
    // the state and the seconds sent. A locked chest keeps its remaintime, which WholeTime falls
    // back on when the tables lack its row.
    SettleQueue(caller);
    for (Msg::BattleChest& chest : *caller.Me.mutable_chests()) {
        if (chest.state() != Locked) {
            chest.set_remaintime(static_cast<int>(std::min<std::int64_t>(SecondsToWait(caller, chest), INT32_MAX)));
        }
    }
    return caller.Me.chests();
}

void SendChests(const Caller& caller, const Msg::BattleChestsR&, Msg::BattleChestsA& answer) {
    *answer.mutable_chests() = ChestsToSend(caller);
}

/// A best player's chest holds twice as much.
OpenedChest Open(const Caller& caller, const Msg::BattleChest& chest) {
    return OpenChestOf(caller, chest.quality(), chest.arena(), chest.mvp() ? 2 : 1);
}

void OpenChest(const Caller& caller, const Msg::OpenChestR& request, Msg::OpenChestA& answer) {
    Msg::BattleChest* chest = ChestIn(caller, request.idx());
    if (chest == nullptr || chest->state() != Locked) {
        answer.set_rlt(Msg::OpenChestA::Err_NotExist);
    } else if (UnlockingChest(caller) != nullptr) {
        // Only one timer runs at a time. A second chest has to go through LineUpChest.
        answer.set_rlt(Msg::OpenChestA::Err_OtherOpening);
    } else {
        StartUnlocking(caller, *chest, Now());
        answer.set_rlt(Msg::OpenChestA::Success);
    }
    *answer.mutable_leftchests() = ChestsToSend(caller);
}

void Drop(const Caller& caller, const Msg::BattleChest& chest) {
    const int slot = chest.idx();
    // The moment goes with the chest, so that the next one in this slot does not find it. Callers
    // must not use their pointer or reference to the chest after this call.
    caller.Me.mutable_chest_ready_at()->erase(slot);
    caller.Me.mutable_chests()->erase(std::ranges::find(*caller.Me.mutable_chests(), slot, &Msg::BattleChest::idx));
}

void PickChest(const Caller& caller, const Msg::PickChestR& request, Msg::PickChestA& answer) {
    Msg::BattleChest* chest = ChestIn(caller, request.idx());
    if (chest != nullptr && !caller.Game.Data.Find<Config::chest>(chest->quality())) {
        Log::Warning("The chest in slot {} has no row {}, and is dropped", chest->idx(), chest->quality());
        Drop(caller, *chest);
        chest = nullptr;
    }
    if (chest == nullptr) {
        answer.set_rlt(Msg::PickChestA::Err_NotExist);
        *answer.mutable_leftchests() = ChestsToSend(caller);
        return;
    }
    // For a queued chest the wait includes what is left of the chest ahead, and so does the price
    // in gems.
    const std::int64_t wait = SecondsToWait(caller, *chest);
    answer.set_remaintime(static_cast<int>(std::min<std::int64_t>(wait, INT32_MAX)));
    const int price = Rules::GemsToFinish(wait);
    const int opening = request.ispickbydiamond();
    if (opening != TimerOver && opening != PayWithGems) {
        // The free way needs both the state and a wait of zero, so a locked or queued chest cannot
        // be taken by it.
        answer.set_rlt(Msg::PickChestA::Other);
    } else if (opening == TimerOver && (chest->state() != Unlocking || wait > 0)) {
        // Payment is the last test in the chain because it takes the gems as it succeeds. The
        // other refusals are decided before it.
        answer.set_rlt(Msg::PickChestA::Err_NotFinished);
    } else if (opening == PayWithGems && !Wallet(caller).Pay(Reward::Of(Currency::Gems, price))) {
        answer.set_rlt(Msg::PickChestA::Err_GemNotEnough);
    } else {
        // Open reads the chest in its slot, so it has to run before Drop removes it. If a chest
        // was queued behind this one, the settling in ChestsToSend then starts it.
        Open(caller, *chest).PutInto(answer);
        Drop(caller, *chest);
        answer.set_rlt(Msg::PickChestA::Success);
    }
    *answer.mutable_leftchests() = ChestsToSend(caller);
}

void ReduceChestTime(const Caller& caller, const Msg::ReduceChestTimeByAdR& request,
                     Msg::ReduceChestTimeByAdA& answer) {
    Msg::BattleChest* chest = ChestIn(caller, request.chestindex());
    if (chest == nullptr) {
        return;
    }
    if (IsUnlocking(caller, *chest) && chest->adopentimes() > 0) {
        // The cut is a share of the whole time, not of what is left. With a whole time of 3600 and
        // a share of 0.25, an advert takes off 900 seconds, and with only 500 left the moment
        // stops at now.
        const auto cut = static_cast<std::int64_t>(WholeTime(caller, *chest) * caller.Game.Options.ChestAdvertCut);
        SetReadyAt(caller, *chest, std::max(ReadyAt(caller, *chest) - cut, Now()));
        chest->set_adopentimes(chest->adopentimes() - 1);
        // The queued chest's moment hangs on this one. If the cut has ended this timer, settling
        // starts the queued chest right away.
        SettleQueue(caller);
    }
    answer.set_remaintime(static_cast<int>(std::min<std::int64_t>(SecondsToWait(caller, *chest), INT32_MAX)));
}

void LineUpChest(const Caller& caller, const Msg::ChestLineUpR& request, Msg::ChestLineUpA& answer) {
    Msg::BattleChest* chest = ChestIn(caller, request.idx());
    if (!HasPassVip(caller)) {
        answer.set_rlt(Msg::ChestLineUpA::Err_NotIsVip);
    } else if (chest == nullptr) {
        // A chest can wait only behind a running timer, and only one can wait at a time.
        answer.set_rlt(Msg::ChestLineUpA::Err_NotExist);
    } else if (chest->state() != Locked || UnlockingChest(caller) == nullptr || QueuedChest(caller) != nullptr) {
        answer.set_rlt(Msg::ChestLineUpA::Err_ErrorState);
    } else {
        chest->set_state(Queued);
        // This stores the queued chest's moment while the one ahead still runs. Later settlings
        // need it to tell when its turn began.
        SettleQueue(caller);
        answer.set_rlt(Msg::ChestLineUpA::Success);
    }
    *answer.mutable_leftchests() = ChestsToSend(caller);
}

void PickExtraChest(const Caller& caller, const Msg::PickExtraChestR& request, Msg::PickExtraChestA& answer) {
    Msg::Player& player = caller.Player();
    // Protobuf returns a default message for an absent field, so the price can be worked out
    // before the presence check.
    const int price = Rules::GemsToFinish(player.extrachest().remaintime());
    if (!player.has_extrachest()) {
        answer.set_rlt(Msg::PickExtraChestA::Err_NotExist);
    } else if (!request.ispick()) {
        // Declining throws the chest away for good, and Err_GiveUp is the answer to that choice.
        player.clear_extrachest();
        answer.set_rlt(Msg::PickExtraChestA::Err_GiveUp);
    } else if (!Wallet(caller).Pay(Reward::Of(Currency::Gems, price))) {
        answer.set_rlt(Msg::PickExtraChestA::Err_GemNotEnough);
    } else {
        // Open takes a reference into the player's record, so the chest is cleared only
        // afterwards.
        Open(caller, player.extrachest()).PutInto(answer);
        player.clear_extrachest();
        answer.set_rlt(Msg::PickExtraChestA::Success);
    }
    *answer.mutable_leftchests() = ChestsToSend(caller);
}

} // namespace

void AddChestRequests(Router& router) {
    router.Add(SendChests);
    router.Add(OpenChest);
    router.Add(PickChest);
    router.Add(ReduceChestTime);
    router.Add(LineUpChest);
    router.Add(PickExtraChest);
}

} // namespace Server
