// Recruiting crew: for gold or gems, one or five at a time, and a free one of each now and then.

#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"
#include "server/world/WorldClock.h"

#include <algorithm>

namespace Server {
namespace {

constexpr int CrewGuide = 10;
constexpr int HighestGuideCardLevel = 4;

enum Kind { GoldOnce = 1, GoldFive, GemOnce, GemFive, GemFree, GoldFree };

struct Recruit {
    Reward Price;
    int Cards = 1;
    const google::protobuf::RepeatedField<float>* Levels = nullptr;
};

Recruit RecruitOf(const Config::sailor_config::Record& config, int kind) {
    switch (kind) {
    case GoldOnce:
        return {Reward::Of(Currency::Gold, config.gold_once()), 1, &config.gold_probability()};
    case GoldFive:
        return {Reward::Of(Currency::Gold, config.gold_quintic()), 5, &config.gold_quintic_probability()};
    case GemOnce:
        return {Reward::Of(Currency::Gems, config.gem_once()), 1, &config.gem_probability()};
    case GemFive:
        return {Reward::Of(Currency::Gems, config.gem_quintic()), 5, &config.gem_quintic_probability()};
    case GemFree:
        return {Reward::Of(Currency::Gems, 0), 1, &config.gem_probability()};
    default:
        return {Reward::Of(Currency::Gold, 0), 1, &config.gold_probability()};
    }
}

/// A level by the list's shares, which go by level from 1.
int DrawLevel(RandomGenerator& random, const google::protobuf::RepeatedField<float>& shares) {
    float total = 0;
    for (int level = 1; level < shares.size(); ++level) {
        total += std::max(shares[level], 0.0f);
    }
    float roll = random.Range(0.0f, total);
    for (int level = 1; level < shares.size(); ++level) {
        roll -= std::max(shares[level], 0.0f);
        if (roll < 0) {
            return level;
        }
    }
    return 1;
}

/// A card of that level, and of that colour unless it is 0. 0 if there is none.
int DrawCard(const Tables& tables, RandomGenerator& random, int level, int colour) {
    std::vector<int> cards;
    for (const auto& card : tables.Get<Config::sailor>()->records()) {
        if (card.level() == level && (colour == 0 || card.color() == colour)) {
            cards.push_back(card.id());
        }
    }
    return cards.empty() ? 0 : random.Pick(cards);
}

bool CrewGuideRuns(const Caller& caller) {
    return Holds(caller.Game.Options.Guides, CrewGuide) && !Holds(caller.Me.guides_done(), CrewGuide);
}

bool IsDue(std::int64_t moment) {
    return moment <= WorldClock::Now();
}

/// The cards of the recruit, by its own draw or, during the crew guide, the guide's.
std::vector<int> DrawCards(const Caller& caller, int kind, const Recruit& recruit) {
    const Tables& tables = caller.Game.Data;
    RandomGenerator& random = caller.Game.Random;
    std::vector<int> cards;
    if (CrewGuideRuns(caller) && (kind == GoldOnce || kind == GemOnce)) {
        const int colour = kind == GoldOnce ? 2 : 3;
        cards.push_back(DrawCard(tables, random, random.Range(1, HighestGuideCardLevel + 1), colour));
        return cards;
    }
    for (int drawn = 0; drawn < recruit.Cards; ++drawn) {
        cards.push_back(DrawCard(tables, random, DrawLevel(random, *recruit.Levels), 0));
    }
    return cards;
}

Msg::RecruitCrewA::Rlt TryRecruit(const Caller& caller, int kind, Msg::RecruitCrewA& answer) {
    using A = Msg::RecruitCrewA;
    if (kind < GoldOnce || kind > GoldFree) {
        return A::Other;
    }
    const auto config = caller.Game.Data.Settings<Config::sailor_config>();
    const Recruit recruit = RecruitOf(*config, kind);
    Wallet wallet(caller);
    if (kind == GoldFree || kind == GemFree) {
        const std::int64_t due = kind == GoldFree ? caller.Me.crew_gold_free_at() : caller.Me.crew_gem_free_at();
        if (!IsDue(due)) {
            return A::Err_NotTime;
        }
        const std::int64_t next =
            WorldClock::Now() + (kind == GoldFree ? config->gold_once_freetime() : config->gem_once_freetime());
        if (kind == GoldFree) {
            caller.Me.set_crew_gold_free_at(next);
        } else {
            caller.Me.set_crew_gem_free_at(next);
        }
    } else {
        const bool guideFree = CrewGuideRuns(caller) && (kind == GoldOnce || kind == GemOnce);
        if (!guideFree && !wallet.Pay(recruit.Price)) {
            return recruit.Price.Currency == Currency::Gold ? A::Err_NotEnoughGold : A::Err_NotEnoughGem;
        }
    }
    const bool withGold = kind == GoldOnce || kind == GoldFive || kind == GoldFree;
    Msg::Player& player = caller.Player();
    for (const int card : DrawCards(caller, kind, recruit)) {
        if (card == 0) {
            continue;
        }
        wallet.Grant({.Kind = RewardKind::Crew, .Id = card, .Count = 1});
        Msg::Crew& shown = *answer.add_crews();
        shown.set_id(card);
        shown.set_ownnum(1);
        if (withGold) {
            player.set_crewgoldrecruittimes(player.crewgoldrecruittimes() + 1);
        } else {
            player.set_crewgemrecruittimes(player.crewgemrecruittimes() + 1);
        }
    }
    return A::Success;
}

void RecruitCrew(const Caller& caller, const Msg::RecruitCrewR& request, Msg::RecruitCrewA& answer) {
    answer.set_rlt(TryRecruit(caller, request.recruittype(), answer));
    const std::int64_t now = WorldClock::Now();
    answer.set_crewgoldfreeremainingtime(
        static_cast<int>(std::max<std::int64_t>(0, caller.Me.crew_gold_free_at() - now)));
    answer.set_crewgemfreeremainingtime(
        static_cast<int>(std::max<std::int64_t>(0, caller.Me.crew_gem_free_at() - now)));
}

} // namespace

void AddCrewRequests(Router& router) {
    router.Add(RecruitCrew);
}

} // namespace Server
