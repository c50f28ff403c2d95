/*
 * Maps a reward to the account field that holds its amount: Held reads it and Add writes it, so
 * their cases must agree on where each kind lives. Pay runs Affords on a copy of the account and
 * then Take, which is Add with the count negated. Grant calls Add directly, or first has a chest
 * drawn and grants its contents. Add refuses what it cannot place but does not check for a balance
 * below zero, so that check belongs to its callers. Ships, captains and coatings have methods of
 * their own, which set a flag or an end time.
 */
#include "server/world/Wallet.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "rules/Fleet.h"
#include "server/WorldClock.h"
#include "server/world/Balances.h"
#include "server/world/ChestDraw.h"
#include "server/world/MessageFields.h"
#include "server/world/World.h"

#include <charconv>

namespace Server {
namespace {

bool IsModule(int module) {
    return module >= Msg::MT_Armor && module <= Msg::MT_Horns;
}

/// The field of a ship's parts of each module, by `Msg::ModuleType`.
const char* PartsFieldOf(int module) {
    // In the order of the enum from `MT_Armor`: the module one above it has index 1, the cannon
    // field. A value outside the range gives null, which reads as 0 parts and adds nothing.
    constexpr std::array Fields = {"armorPices", "cannonPices", "torpedoPices", "HornsPices"};
    return IsModule(module) ? Fields.at(module - Msg::MT_Armor) : nullptr;
}

std::int64_t ModuleParts(const Msg::Ship& ship, int module) {
    const char* field = PartsFieldOf(module);
    return field != nullptr ? MessageFields::Number(ship, field) : 0;
}

void AddModuleParts(Msg::Ship& ship, int module, std::int64_t change) {
    if (const char* field = PartsFieldOf(module)) {
        MessageFields::SetNumber(ship, field, MessageFields::Number(ship, field) + change);
    }
}

/// The experience packages are a count for each kind, joined by commas.
std::vector<std::string> PackageCounts(const Msg::Player& player, int kinds) {
    std::vector<std::string> counts = Split(player.exppackagenums(), ',');
    // Pads with zeros when the table has more kinds than the text: "4,2" with three kinds becomes
    // 4, 2, 0. A longer text keeps its extra counts, so writing it back loses none.
    counts.resize(std::max<std::size_t>(counts.size(), kinds), "0");
    return counts;
}

std::int64_t NumberOf(const std::string& text) {
    std::int64_t number = 0;
    // Text that does not start with a number leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

Wallet::Wallet(const Tables& tables, RandomGenerator& random, Account& account)
    : tables(tables), random(random), account(account) {}

Wallet::Wallet(const Caller& caller) : Wallet(caller.Game.Data, caller.Game.Random, caller.Me) {}

std::int64_t Wallet::Balance(Currency currency) const {
    const char* field = Balances::FieldOf(currency);
    return field != nullptr ? MessageFields::Number(account.player(), field) : 0;
}

std::int64_t Wallet::Held(const Reward& reward) const {
    switch (reward.Kind) {
    case RewardKind::Currency:
        return Balance(reward.Currency);
    case RewardKind::ShipModulePart: {
        const auto* ship = FindById(account.ships(), reward.Id);
        return ship != nullptr ? ModuleParts(*ship, reward.Module) : 0;
    }
    case RewardKind::CaptainPart: {
        const auto* captain = FindById(account.captains(), reward.Id);
        return captain != nullptr ? captain->pices() : 0;
    }
    case RewardKind::Crew: {
        const auto crew = std::ranges::find(account.crews(), reward.Id, &Msg::Crew::id);
        return crew != account.crews().end() ? crew->ownnum() : 0;
    }
    case RewardKind::ShipExpPackage: {
        const int kinds = tables.Get<Config::ship_exp_package>()->records_size();
        // Ids count from 1 and the list from 0, so the id is checked before it is used as an
        // index.
        return reward.Id >= 1 && reward.Id <= kinds ? NumberOf(PackageCounts(account.player(), kinds)[reward.Id - 1])
                                                    : 0;
    }
    case RewardKind::ShipSkin: {
        const auto* skin = FindById(account.skins(), reward.Id);
        return skin != nullptr && skin->own() ? 1 : 0;
    }
    default:
        return 0;
    }
}

bool Wallet::IsPayable(const Reward& item) const {
    // A currency without a field reads as a balance of 0, which would cover a price of 0, so it is
    // ruled out here and not by the amount.
    const bool known = item.Kind != RewardKind::Currency || Balances::FieldOf(item.Currency) != nullptr;
    const bool countable = item.Kind == RewardKind::Currency || item.Kind == RewardKind::ShipModulePart ||
                           item.Kind == RewardKind::CaptainPart || item.Kind == RewardKind::Crew ||
                           item.Kind == RewardKind::ShipExpPackage;
    return known && countable && item.Count >= 0 && Held(item) >= item.Count;
}

bool Wallet::Affords(std::span<const Reward> price) const {
    // Two items of one kind in one price are summed, so that each is paid from what the other leaves.
    Account trial = account;
    // With 100 gems held and a price of two items of 60, the first leaves 40 in the copy and the
    // second fails. Take never opens a chest, so the shared generator is not advanced by a trial.
    Wallet trialWallet(tables, random, trial);
    for (const Reward& item : price) {
        if (!trialWallet.IsPayable(item)) {
            return false;
        }
        trialWallet.Take(item);
    }
    return true;
}

bool Wallet::Pay(std::span<const Reward> price) {
    if (!Affords(price)) {
        return false;
    }
    // Take ignores whether Add succeeded, so the whole price has to pass Affords before the first
    // item is taken.
    for (const Reward& item : price) {
        Take(item);
    }
    return true;
}

void Wallet::Take(const Reward& item) {
    Reward taken = item;
    taken.Count = -item.Count;
    Add(taken);
}

std::vector<Reward> Wallet::Grant(const Reward& reward) {
    if (reward.Count < 0) {
        Log::Warning("A reward of {} {} cannot be granted", reward.Count, static_cast<int>(reward.Kind));
        return {};
    }
    if (reward.Kind == RewardKind::Chest) {
        const std::vector<Reward> contents = ChestDraw::Draw(tables, random, account, reward, Arena());
        // The contents pass through the list overload, so each is checked like any other reward,
        // and what could not be added is missing from the result.
        return Grant(contents);
    }
    if (!Add(reward)) {
        Log::Warning("No reward of kind {} and id {} in the tables", static_cast<int>(reward.Kind), reward.Id);
        return {};
    }
    return {reward};
}

// Not all or nothing: a reward that is refused is left out, and the others are still granted.
std::vector<Reward> Wallet::Grant(std::span<const Reward> rewards) {
    std::vector<Reward> granted;
    for (const Reward& reward : rewards) {
        std::ranges::move(Grant(reward), std::back_inserter(granted));
    }
    return granted;
}

// The count may be negative, as Take passes it. A case that returns false does so before it
// changes an amount, so the caller has nothing to undo.
bool Wallet::Add(const Reward& reward) {
    Msg::Player& player = *account.mutable_player();
    switch (reward.Kind) {
    case RewardKind::Currency: {
        const char* field = Balances::FieldOf(reward.Currency);
        if (field != nullptr) {
            MessageFields::SetNumber(player, field, MessageFields::Number(player, field) + reward.Count);
        }
        return field != nullptr;
    }
    case RewardKind::ShipParts:
    case RewardKind::ShipModulePart: {
        auto* ship = FindById(*account.mutable_ships(), reward.Id);
        if (ship == nullptr || (reward.Kind == RewardKind::ShipModulePart && !IsModule(reward.Module))) {
            return false;
        }
        // ShipParts adds the full count to each module, not a share of it: a count of 10 gives 10
        // parts to every one. ShipModulePart matches a single turn of the loop.
        for (int module = Msg::MT_Armor; module <= Msg::MT_Horns; ++module) {
            if (reward.Kind == RewardKind::ShipParts || module == reward.Module) {
                AddModuleParts(*ship, module, reward.Count);
            }
        }
        return true;
    }
    case RewardKind::CaptainPart: {
        auto* captain = FindById(*account.mutable_captains(), reward.Id);
        if (captain != nullptr) {
            captain->set_pices(captain->pices() + static_cast<std::int32_t>(reward.Count));
        }
        return captain != nullptr;
    }
    case RewardKind::Crew: {
        if (!tables.Find<Config::sailor>(reward.Id)) {
            return false;
        }
        auto crew = std::ranges::find(*account.mutable_crews(), reward.Id, &Msg::Crew::id);
        // The first members of a card add its entry, whose number starts at 0; setting the id
        // again on an existing entry changes nothing.
        Msg::Crew& held = crew != account.mutable_crews()->end() ? *crew : *account.add_crews();
        held.set_id(reward.Id);
        held.set_ownnum(held.ownnum() + static_cast<std::int32_t>(reward.Count));
        return true;
    }
    case RewardKind::ShipExpPackage: {
        const int kinds = tables.Get<Config::ship_exp_package>()->records_size();
        if (reward.Id < 1 || reward.Id > kinds) {
            return false;
        }
        std::vector<std::string> counts = PackageCounts(player, kinds);
        // With "3,0,5", an id of 3 and a count of 2, the entry at index 2 goes from 5 to 7 and the
        // text becomes "3,0,7".
        counts[reward.Id - 1] = std::to_string(NumberOf(counts[reward.Id - 1]) + reward.Count);
        player.set_exppackagenums(Join(counts, ","));
        return true;
    }
    case RewardKind::ShipSkin: {
        auto* skin = FindById(*account.mutable_skins(), reward.Id);
        if (skin == nullptr || !tables.Find<Config::ship_skin>(reward.Id)) {
            return false;
        }
        // Must come before the next line, which sets the ownership that this one reads. Only a
        // skin not owned until now is marked new; a repeated one keeps its mark as it was.
        skin->set_isnew(skin->isnew() || (!skin->own() && reward.Count > 0));
        skin->set_own(skin->own() || reward.Count > 0);
        return true;
    }
    default:
        return false;
    }
}

// The account must already have an entry for the ship, since this only turns on its flag and never
// adds one.
bool Wallet::GrantShip(int shipId) {
    auto* ship = FindById(*account.mutable_ships(), shipId);
    if (ship == nullptr || ship->builded() || !tables.Find<Config::ships>(shipId)) {
        return false;
    }
    ship->set_builded(true);
    return true;
}

bool Wallet::GrantCaptain(int captainId) {
    auto* captain = FindById(*account.mutable_captains(), captainId);
    if (captain == nullptr || captain->onwed() || !tables.Find<Config::captains>(captainId)) {
        return false;
    }
    captain->set_onwed(true);
    return true;
}

bool Wallet::GrantCoating(int coatingId, int shipId, int count) {
    const auto coating = tables.Find<Config::coating>(coatingId);
    auto* ship = FindById(*account.mutable_ships(), shipId);
    if (!coating || ship == nullptr || !ship->builded() || count <= 0) {
        return false;
    }
    auto& ends = *account.mutable_coating_ends();
    const std::int64_t now = WorldClock::Now();
    // Time left counts only for the same coating. With now at 1000, an end at 1600, a duration of
    // 300 and a count of 2, renewing ends at 2200; another coating, or one worn off, ends at 1600.
    const bool renewed = ship->coatingid() == coatingId && ends[shipId] > now;
    ends[shipId] = (renewed ? ends[shipId] : now) + static_cast<std::int64_t>(coating->dur()) * count;
    ship->set_coatingid(coatingId);
    return true;
}

Msg::Ship Wallet::AsSent(const Account& account, const Msg::Ship& ship) {
    // Works on a copy, so a worn-off coating keeps its id in the account and is only hidden from
    // the client. An end equal to the present moment already counts as worn off.
    Msg::Ship sent = ship;
    const auto end = account.coating_ends().find(ship.cfgid());
    if (end != account.coating_ends().end() && end->second > WorldClock::Now()) {
        sent.set_coatingovertime(WorldClock::SecondsUntil(end->second));
    } else {
        sent.clear_coatingid();
        sent.clear_coatingovertime();
    }
    return sent;
}

// Worked out from the score at each call, so a chest is drawn by the arena the player is in when
// it is granted.
int Wallet::Arena() const {
    return Rules::ArenaOfScore(tables, account.player().score());
}

} // namespace Server
