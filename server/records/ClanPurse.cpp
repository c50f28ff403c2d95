/*
 * Reads and changes a clan's three counts. `Pay` has `Affords` check the whole price before it
 * takes any of it, and both `Pay` and `Grant` write through `Add`, which checks nothing itself.
 */
#include "server/records/ClanPurse.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Server {

std::int64_t ClanPurse::Balance(const Clan& clan, ClanCurrency currency) {
    switch (currency) {
    case ClanCurrency::Fund:
        return clan.fund();
    case ClanCurrency::Tokens:
        return clan.token();
    case ClanCurrency::Prestige:
        return clan.prestige();
    }
    return 0;
}

bool ClanPurse::Affords(const Clan& clan, std::span<const ClanAmount> price) {
    // Sums all items of this one's kind, so that two of 60 against a fund of 100 come to 120 and
    // are refused, though each alone would pass. An empty price is affordable.
    return std::ranges::all_of(price, [&](const ClanAmount& item) {
        std::int64_t owed = 0;
        for (const ClanAmount& each : price) {
            owed += each.Kind == item.Kind ? each.Count : 0;
        }
        // A negative count fails the whole price; otherwise it would offset another item and `Pay`
        // would add it.
        return item.Count >= 0 && owed <= Balance(clan, item.Kind);
    });
}

bool ClanPurse::Pay(std::span<const ClanAmount> price) {
    if (!Affords(clan, price)) {
        return false;
    }
    for (const ClanAmount& item : price) {
        Add({item.Kind, -item.Count});
    }
    return true;
}

void ClanPurse::Grant(const ClanAmount& amount) {
    if (amount.Count < 0) {
        Log::Warning("A clan cannot be granted {} of its kind {}", amount.Count, static_cast<int>(amount.Kind));
        return;
    }
    Add(amount);
}

void ClanPurse::Add(const ClanAmount& amount) {
    const std::int64_t after = Balance(clan, amount.Kind) + amount.Count;
    switch (amount.Kind) {
    case ClanCurrency::Fund:
        clan.set_fund(after);
        break;
    case ClanCurrency::Tokens:
        clan.set_token(after);
        break;
    case ClanCurrency::Prestige:
        clan.set_prestige(after);
        break;
    }
}

} // namespace Server
