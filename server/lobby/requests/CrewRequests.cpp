// Recruiting crew: for gold or gems, one or five at a time, and a free one of each now and then.

#include "server/WorldClock.h"
#include "server/lobby/CrewSlots.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <array>
#include <map>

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

bool IsSingle(int kind) {
    return kind == GoldOnce || kind == GemOnce || kind == GoldFree || kind == GemFree;
}

bool IsForGold(int kind) {
    return kind == GoldOnce || kind == GoldFive || kind == GoldFree;
}

/// The cards of the recruit, by its own draw or, during the crew guide, the guide's: its single recruits, free or
/// not, bring the colours that its form steps place next, the gold one a green card and the gem one a blue.
std::vector<int> DrawCards(const Caller& caller, int kind, const Recruit& recruit) {
    const Tables& tables = caller.Game.Data;
    RandomGenerator& random = caller.Game.Random;
    std::vector<int> cards;
    if (CrewGuideRuns(caller) && IsSingle(kind)) {
        const int colour = IsForGold(kind) ? 2 : 3;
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
    const bool withGold = IsForGold(kind);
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

using CrewSlots::InForm;
using CrewSlots::PerGroup;

/// The thirty card ids of a form; what is missing or no number is an empty slot.
std::vector<int> SlotsOf(const Msg::CrewForm& form) {
    std::vector<int> slots(InForm, 0);
    const auto entries = Split(form.formstr(), ',');
    for (int slot = 0; slot < InForm && slot < std::ssize(entries); ++slot) {
        slots[slot] = std::max(TryParse<int>(entries[slot]).value_or(0), 0);
    }
    return slots;
}

void StoreSlots(Msg::CrewForm& form, const std::vector<int>& slots) {
    std::vector<std::string> texts;
    for (const int id : slots) {
        texts.push_back(std::to_string(id));
    }
    form.set_formstr(Join(texts, ","));
}

Msg::CrewForm* FormOf(const Caller& caller, int crewFormIndex) {
    auto& forms = *caller.Player().mutable_crewforms();
    return crewFormIndex >= 1 && crewFormIndex <= forms.size() ? &forms[crewFormIndex - 1] : nullptr;
}

int Owned(const Caller& caller, int cardId) {
    return static_cast<int>(Wallet(caller).Held({.Kind = RewardKind::Crew, .Id = cardId, .Count = 1}));
}

bool MayPlace(const Caller& caller, const std::vector<int>& slots, int slot, int cardId) {
    const auto card = caller.Game.Data.Find<Config::sailor>(cardId);
    const int group = slot / PerGroup;
    if (!card || card->color() != group + 1) {
        return false;
    }
    const auto copies = std::ranges::count(slots, cardId);
    return copies + 1 <= Owned(caller, cardId);
}

bool ChangeForm(const Caller& caller, const Msg::ChangeCrewFormR& request) {
    Msg::CrewForm* form = FormOf(caller, request.crewformindex());
    if (form == nullptr) {
        return false;
    }
    std::vector<int> slots = SlotsOf(*form);
    if (request.crewindex() == 0) {
        std::ranges::fill(slots, 0);
        StoreSlots(*form, slots);
        return true;
    }
    if (request.crewindex() < 1 || request.crewindex() > InForm) {
        return false;
    }
    const int slot = request.crewindex() - 1;
    if (slot % PerGroup >= CrewSlots::Of(caller.Player())[slot / PerGroup]) {
        return false;
    }
    if (slots[slot] != request.oldcrewid()) {
        return false;
    }
    slots[slot] = 0;
    if (request.newcrewid() > 0 && !MayPlace(caller, slots, slot, request.newcrewid())) {
        return false;
    }
    slots[slot] = std::max(request.newcrewid(), 0);
    StoreSlots(*form, slots);
    return true;
}

void ChangeCrewForm(const Caller& caller, const Msg::ChangeCrewFormR& request, Msg::ChangeCrewFormA& answer) {
    answer.set_ok(ChangeForm(caller, request));
}

void RenameCrewForm(const Caller& caller, const Msg::ChangeCrewFormNameR& request, Msg::ChangeCrewFormNameA& answer) {
    Msg::CrewForm* form = FormOf(caller, request.crewformindex());
    if (form == nullptr) {
        answer.set_rlt(Msg::ChangeCrewFormNameA::Other);
    } else if (!IsLegalName(request.name())) {
        answer.set_rlt(Msg::ChangeCrewFormNameA::Err_Sensitive);
    } else {
        form->set_name(request.name());
        answer.set_rlt(Msg::ChangeCrewFormNameA::Success);
    }
}

Msg::OpenCrewPosByGemA::Rlt TryOpenSlot(const Caller& caller, int index) {
    using A = Msg::OpenCrewPosByGemA;
    const auto row = caller.Game.Data.Find<Config::sailor_unlock>(index);
    if (index < 1 || index > InForm || !row) {
        return A::Other;
    }
    CrewSlots::Open open = CrewSlots::Of(caller.Player());
    const int group = (index - 1) / PerGroup;
    const int position = (index - 1) % PerGroup + 1;
    if (position <= open[group]) {
        return A::Err_HasOpen;
    }
    if (position != open[group] + 1) {
        return A::Other;
    }
    if (!Wallet(caller).Pay(Reward::Of(Currency::Gems, row->gem_unlock()))) {
        return A::Err_GemNotEnough;
    }
    ++open[group];
    CrewSlots::Store(caller.Player(), open);
    return A::Success;
}

void OpenCrewSlot(const Caller& caller, const Msg::OpenCrewPosByGemR& request, Msg::OpenCrewPosByGemA& answer) {
    answer.set_rlt(TryOpenSlot(caller, request.index()));
    answer.set_gem(caller.Player().gem());
}

int LevelPrice(const google::protobuf::RepeatedField<int>& byLevel, int level) {
    return level >= 0 && level < byLevel.size() ? byLevel[level] : 0;
}

Reward Cards(int cardId, int count) {
    return {.Kind = RewardKind::Crew, .Id = cardId, .Count = count};
}

Reward CrewTokens(std::int64_t count) {
    return Reward::Of(Currency::CrewToken, count);
}

/// The most copies of the card that any one form holds.
int MostPlaced(const Caller& caller, int cardId) {
    long most = 0;
    for (const Msg::CrewForm& form : caller.Player().crewforms()) {
        most = std::max(most, static_cast<long>(std::ranges::count(SlotsOf(form), cardId)));
    }
    return static_cast<int>(most);
}

void RecruitByToken(const Caller& caller, const Msg::RecruitCrewByTokenR& request, Msg::RecruitCrewByTokenA& answer) {
    const auto card = caller.Game.Data.Find<Config::sailor>(request.crewid());
    if (!card) {
        answer.set_rlt(Msg::RecruitCrewByTokenA::Other);
        return;
    }
    const auto config = caller.Game.Data.Settings<Config::sailor_config>();
    Wallet wallet(caller);
    if (!wallet.Pay(CrewTokens(LevelPrice(config->sailor_enlist(), card->level())))) {
        answer.set_rlt(Msg::RecruitCrewByTokenA::Err_NotEnough);
        return;
    }
    wallet.Grant(Cards(card->id(), 1));
    answer.set_rlt(Msg::RecruitCrewByTokenA::Success);
}

/// Takes a copy out of each form that would hold more than remain: the reported slot first, else the last that holds
/// it. Returns the forms changed.
std::vector<const Msg::CrewForm*> SpareForms(const Caller& caller, const Msg::DismissOneCrewR& request, int remaining) {
    std::vector<const Msg::CrewForm*> changed;
    auto& forms = *caller.Player().mutable_crewforms();
    for (int index = 0; index < forms.size(); ++index) {
        std::vector<int> slots = SlotsOf(forms[index]);
        if (std::ranges::count(slots, request.crewid()) <= remaining) {
            continue;
        }
        const int reported = request.crewindex() - 1;
        const bool atReported = index + 1 == request.crewformindex() && reported >= 0 && reported < InForm &&
                                slots[reported] == request.crewid();
        const auto last = std::ranges::find(slots.rbegin(), slots.rend(), request.crewid());
        *(atReported ? slots.begin() + reported : std::prev(last.base())) = 0;
        StoreSlots(forms[index], slots);
        changed.push_back(&forms[index]);
    }
    return changed;
}

void DismissOne(const Caller& caller, const Msg::DismissOneCrewR& request, Msg::DismissOneCrewA& answer) {
    const auto card = caller.Game.Data.Find<Config::sailor>(request.crewid());
    Wallet wallet(caller);
    if (!card || !wallet.Pay(Cards(request.crewid(), 1))) {
        answer.set_rlt(card ? Msg::DismissOneCrewA::Err_NotEnough : Msg::DismissOneCrewA::Other);
        return;
    }
    const int gained = LevelPrice(caller.Game.Data.Settings<Config::sailor_config>()->sailor_dismiss(), card->level());
    wallet.Grant(CrewTokens(gained));
    for (const Msg::CrewForm* form : SpareForms(caller, request, Owned(caller, request.crewid()))) {
        *answer.add_changedforms() = *form;
    }
    answer.set_crewtoken(gained);
    answer.set_rlt(Msg::DismissOneCrewA::Success);
}

void DismissAll(const Caller& caller, const Msg::DismissAllCrewR& request, Msg::DismissAllCrewA& answer) {
    const auto config = caller.Game.Data.Settings<Config::sailor_config>();
    // A kind named twice counts once, with both counts.
    std::map<int, std::int64_t> counts;
    for (const Msg::Crew& crew : request.crews()) {
        counts[crew.id()] += crew.ownnum();
    }
    std::vector<Reward> cards;
    std::int64_t gained = 0;
    for (const auto& [id, count] : counts) {
        const auto card = caller.Game.Data.Find<Config::sailor>(id);
        if (!card || count < 1 || count > Owned(caller, id) - MostPlaced(caller, id)) {
            answer.set_rlt(Msg::DismissAllCrewA::Err_NotEnough);
            return;
        }
        cards.push_back(Cards(id, count));
        gained += count * LevelPrice(config->sailor_dismiss(), card->level());
    }
    Wallet wallet(caller);
    if (cards.empty() || !wallet.Pay(cards)) {
        answer.set_rlt(Msg::DismissAllCrewA::Err_NotEnough);
        return;
    }
    wallet.Grant(CrewTokens(gained));
    answer.set_crewtoken(static_cast<int>(gained));
    answer.set_rlt(Msg::DismissAllCrewA::Success);
}

} // namespace

void AddCrewRequests(Router& router) {
    router.Add(RecruitByToken);
    router.Add(DismissOne);
    router.Add(DismissAll);
    router.Add(RecruitCrew);
    router.Add(ChangeCrewForm);
    router.Add(RenameCrewForm);
    router.Add(OpenCrewSlot);
}

} // namespace Server
