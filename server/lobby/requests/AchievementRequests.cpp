// The achievements: a star for each target of `achievement` that the player's record has reached, claimed in turn.

#include "rules/Fleet.h"
#include "server/lobby/Progress.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

// Achievement ids begin at 1 and the stored stars at 0, so id 3 reads entry 2. The stored list may
// be shorter than the table, since it only grows when a star is claimed; an id beyond it, or below
// 1, has no stars.
int StarsOf(const Account& account, int kind) {
    return kind >= 1 && kind <= account.achievement_stars_size() ? account.achievement_stars(kind - 1) : 0;
}

/// The player's count for an achievement, as his record holds it.
int CountOf(const Caller& caller, Msg::AchType kind) {
    const Msg::Player& player = caller.Player();
    switch (kind) {
    case Msg::AT_Donate:
        return player.donatecnt();
    case Msg::AT_Arena:
        return Rules::ArenaOfScore(caller.Game.Data, player.bestscore());
    case Msg::AT_ShipCnt:
        // Counted from the ships at each call, so only those with `builded` set matter, not how
        // many the account holds.
        return static_cast<int>(std::ranges::count_if(caller.Me.ships(), &Msg::Ship::builded));
    case Msg::AT_WinTimes:
        return player.wintimes();
    case Msg::AT_KillCnt:
        return player.killcount();
    case Msg::AT_MVPCnt:
        return player.mvptimes();
    case Msg::AT_Team:
        return player.joinclantimes();
    default:
        return 0;
    }
}

void SendAchievements(const Caller& caller, const Msg::AchievementR&, Msg::AchievementA& answer) {
    for (const auto& row : caller.Game.Data.Get<Config::achievement>()->records()) {
        Msg::Achievement& achievement = *answer.add_ach();
        achievement.set_achid(static_cast<Msg::AchType>(row.id()));
        achievement.set_star(StarsOf(caller.Me, row.id()));
    }
}

void FinishAchievement(const Caller& caller, const Msg::AchievementFinishR& request, Msg::AchievementFinishA& answer) {
    const int kind = request.achid();
    const auto row = caller.Game.Data.Find<Config::achievement>(kind);
    const int stars = StarsOf(caller.Me, kind);
    // The row is checked before the other branches because they read its lists. With four entries
    // in `condition`, 0 to 2 stars may still rise and 3 is the most, so `stars + 1` stays within
    // the list.
    if (row == nullptr) {
        answer.set_rlt(Msg::AchievementFinishA::Err_NotExist);
    } else if (stars >= row->condition_size() - 1) {
        answer.set_rlt(Msg::AchievementFinishA::Err_MaxFinished);
    } else if (CountOf(caller, request.achid()) < Entry(row->condition(), stars + 1)) {
        answer.set_rlt(Msg::AchievementFinishA::Err_NotReached);
    } else {
        auto& starsByKind = *caller.Me.mutable_achievement_stars();
        // The list is filled with zeros up to this id before it is written: with two entries
        // stored, a claim for id 5 adds three and then sets entry 4.
        while (starsByKind.size() < kind) {
            starsByKind.Add(0);
        }
        starsByKind.Set(kind - 1, stars + 1);
        // One request pays one star, with gems and experience from the same entry as its target. A
        // player who has passed two targets at once asks twice.
        Wallet(caller).Grant(Reward::Of(Currency::Gems, Entry(row->gem(), stars + 1)));
        AddPlayerExp(caller.Game.Data, caller.Player(), Entry(row->exp(), stars + 1));
        answer.set_rlt(Msg::AchievementFinishA::Success);
    }
}

} // namespace

void AddAchievementRequests(Router& router) {
    router.Add(SendAchievements);
    router.Add(FinishAchievement);
}

} // namespace Server
