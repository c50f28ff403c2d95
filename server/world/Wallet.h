#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "rules/Reward.h"
#include "server/store/account.pb.h"

#include <span>
#include <vector>

namespace Server {

struct Caller;

/// The one place where an account's gold, gems and tokens change, once `NewAccount` has set the starting balances. It
/// also pays and grants parts of ships and pieces of captains, ships, captains, skins, coatings, chests, crew and
/// experience packages, each checked against the tables.
///
/// In a request handler, on the caller's own account (which the router commits before the answer leaves):
///
///     Wallet wallet(caller);
///     const Reward price = Reward::Of(Currency::Gems, row->price());
///     if (!wallet.Pay(price)) {
///         answer.set_rlt(Msg::BuySomethingA::NoGem);       // nothing was taken
///         return;
///     }
///     const std::vector<Reward> granted = wallet.Grant(reward);  // a chest comes back as what it held
///
/// Whatever the handler does, the router then writes the player's balances into the answer's fields for them
/// (server/world/Balances.h), so a refusal carries them too. For another player's account, build a Wallet inside
/// `Players.Edit`.
class Wallet {
public:
    Wallet(const Tables& tables, RandomGenerator& random, Account& account);
    explicit Wallet(const Caller& caller);

    std::int64_t Balance(Currency currency) const;

    /// How much of a reward's thing the account holds: a balance, a ship's parts of that module, a captain's pieces,
    /// crew members of a card, experience packages of a kind, or 1 for a skin that it owns. 0 for what it cannot hold.
    std::int64_t Held(const Reward& reward) const;

    /// Whether every item of the price is held in full. A negative amount, or an item that cannot be paid with (a
    /// chest, a skin), is never affordable.
    bool Affords(std::span<const Reward> price) const;
    bool Affords(const Reward& price) const { return Affords(std::span(&price, 1)); }

    /// Takes the whole price, or nothing when any of it is short, and says which.
    bool Pay(std::span<const Reward> price);
    bool Pay(const Reward& price) { return Pay(std::span(&price, 1)); }

    /// Adds a reward, and returns what was added: the reward itself, or what a chest held, since a chest is opened at
    /// once. A reward that the tables do not know, or a negative count, adds nothing, returns nothing and logs a
    /// warning.
    std::vector<Reward> Grant(const Reward& reward);
    std::vector<Reward> Grant(std::span<const Reward> rewards);

    /// The ship is built, or the captain hired. False, changing nothing, when the tables lack it or it is owned.
    bool GrantShip(int shipId);
    bool GrantCaptain(int captainId);

    /// Puts the coating on the ship for `count` times its duration, from when its present one of the same kind ends.
    /// The end is stored as a moment (`Account::coating_ends`). False when the tables lack either or the ship is not
    /// built.
    bool GrantCoating(int coatingId, int shipId, int count = 1);

    /// The ship as the client is sent it: its coating's end as seconds left, or no coating once it has worn off.
    static Msg::Ship AsSent(const Account& account, const Msg::Ship& ship);

    /// The arena of the player's score, by which chests draw.
    int Arena() const;

private:
    bool IsPayable(const Reward& item) const;
    void Take(const Reward& item);
    std::int64_t* Counter(const Reward& reward);
    bool Add(const Reward& reward);

    const Tables& tables;
    RandomGenerator& random;
    Account& account;
};

} // namespace Server
