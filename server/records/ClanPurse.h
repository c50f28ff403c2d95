#pragma once

#include "server/store/account.pb.h"

#include <cstdint>
#include <span>

namespace Server {

/// What a clan holds besides its members, each a count of its own record.
enum class ClanCurrency {
    Fund,
    Tokens,
    Prestige,
};

struct ClanAmount {
    ClanCurrency Kind = ClanCurrency::Fund;
    std::int64_t Count = 0;
};

/// The one place where a clan's fund, tokens and prestige change, as `Wallet` is for an account's currencies. Build
/// one inside `Clans.Edit`, after the handler has refused what the clan cannot afford with the refusal of its kind:
///
///     if (!ClanPurse::Affords(*own.Record, {ClanCurrency::Fund, price})) {
///         return Msg::SomethingA::FundNotEnough_Err;
///     }
///     records.Clans.Edit(number, [&](Clan& clan) { ClanPurse(clan).Pay({ClanCurrency::Fund, price}); });
class ClanPurse {
public:
    explicit ClanPurse(Clan& clan) : clan(clan) {}

    static std::int64_t Balance(const Clan& clan, ClanCurrency currency);

    /// Whether every item of the price is held in full, two of one kind summed. A negative amount is never
    /// affordable.
    static bool Affords(const Clan& clan, std::span<const ClanAmount> price);
    static bool Affords(const Clan& clan, const ClanAmount& price) { return Affords(clan, std::span(&price, 1)); }

    /// Takes the whole price, or nothing when any of it is short.
    bool Pay(std::span<const ClanAmount> price);
    bool Pay(const ClanAmount& price) { return Pay(std::span(&price, 1)); }

    /// Adds the amount. A negative one adds nothing and logs a warning.
    void Grant(const ClanAmount& amount);

private:
    void Add(const ClanAmount& amount);

    Clan& clan;
};

} // namespace Server
