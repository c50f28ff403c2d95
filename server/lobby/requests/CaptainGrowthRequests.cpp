// Hiring and raising captains, by the rules that the captain list shows.

#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

#include "rules/CaptainGrowth.h"
#include "rules/Fleet.h"

namespace Server {
namespace {

struct Cost {
    int Parts = 0;
    int Gold = 0;
};

// The arena comes from the best score, not the current one, so a captain once within reach stays
// so after the score falls.
bool IsUnlocked(const Caller& caller, int captainId) {
    const int arena = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    return arena >= caller.Game.Data.At<Config::captains>(captainId)->unlock_arena();
}

bool Pay(const Caller& caller, const Msg::Captain& captain, const Cost& cost) {
    return Wallet(caller).Pay(std::vector<Reward>{
        Reward::Of(Currency::Gold, cost.Gold),
        {.Kind = RewardKind::CaptainPart, .Id = captain.cfgid(), .Count = cost.Parts},
    });
}

// Gives null unless the player has an entry for the captain and the table has a row for it. The
// checks that follow rely on both: IsUnlocked uses the row without testing for null.
Msg::Captain* CaptainOf(const Caller& caller, int captainId) {
    auto* captain = FindById(*caller.Me.mutable_captains(), captainId);
    return captain != nullptr && caller.Game.Data.Find<Config::captains>(captainId) ? captain : nullptr;
}

// Runs after the attempt, so the answer shows the captain and the gold as they stand then, whether
// it succeeded or not. Without a captain the gold still goes out.
template <class Answer>
void Report(const Caller& caller, const Msg::Captain* captain, Answer& answer) {
    if (captain != nullptr) {
        *answer.mutable_captain() = *captain;
    }
    answer.set_gold(caller.Player().gold());
}

Msg::HireCaptainA::Rlt TryHire(const Caller& caller, Msg::Captain* captain) {
    using A = Msg::HireCaptainA;
    if (captain == nullptr) {
        return A::Err_NotExist;
    }
    if (captain->onwed()) {
        return A::Err_Hired;
    }
    if (!IsUnlocked(caller, captain->cfgid())) {
        return A::Other;
    }
    const Tables& tables = caller.Game.Data;
    const Cost cost{Rules::HireParts(tables, captain->cfgid(), captain->lv()),
                    Rules::HirePrice(tables, captain->cfgid(), captain->lv())};
    // Pay answers with a bare yes or no, so the parts are checked first. That lets a refusal below
    // be reported as a lack of gold.
    if (captain->pices() < cost.Parts) {
        return A::Err_NotEnoughPice;
    }
    if (!Pay(caller, *captain, cost)) {
        return A::Err_NotEnoughGold;
    }
    captain->set_onwed(true);
    return A::Success;
}

void HireCaptain(const Caller& caller, const Msg::HireCaptainR& request, Msg::HireCaptainA& answer) {
    Msg::Captain* captain = CaptainOf(caller, static_cast<int>(request.captaincfgid()));
    answer.set_rlt(TryHire(caller, captain));
    Report(caller, captain, answer);
}

Msg::UpgradeCaptainA::Rlt TryUpgrade(const Caller& caller, Msg::Captain* captain) {
    using A = Msg::UpgradeCaptainA;
    // A captain who is not hired yet gets the same answer as one who does not exist.
    if (captain == nullptr || !captain->onwed()) {
        return A::Err_NotExist;
    }
    const Tables& tables = caller.Game.Data;
    // Stands before the costs, so that none is looked up for a captain already at the top level.
    if (captain->lv() >= Rules::CaptainTopLevel(tables, captain->cfgid())) {
        return A::Err_FullLv;
    }
    if (!IsUnlocked(caller, captain->cfgid())) {
        return A::Other;
    }
    const Cost cost{Rules::CaptainLevelParts(tables, captain->cfgid(), captain->lv()),
                    Rules::CaptainLevelPrice(tables, captain->cfgid(), captain->lv())};
    if (captain->pices() < cost.Parts) {
        return A::Err_NotEnoughPice;
    }
    if (!Pay(caller, *captain, cost)) {
        return A::Err_NotEnoughGold;
    }
    // The cost was read at the old level: a captain going from level 3 to 4 pays what the rules
    // ask at level 3. Raising the level before Pay would give it away on a refusal.
    captain->set_lv(captain->lv() + 1);
    return A::Success;
}

void UpgradeCaptain(const Caller& caller, const Msg::UpgradeCaptainR& request, Msg::UpgradeCaptainA& answer) {
    Msg::Captain* captain = CaptainOf(caller, static_cast<int>(request.captaincfgid()));
    answer.set_rlt(TryUpgrade(caller, captain));
    Report(caller, captain, answer);
}

} // namespace

void AddCaptainGrowthRequests(Router& router) {
    router.Add(HireCaptain);
    router.Add(UpgradeCaptain);
}

} // namespace Server
