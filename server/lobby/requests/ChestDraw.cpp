/*
 * Turns a chest's table row into gold and parts, then adds them to an account. A draw first
 * decides how many parts of each quality fall, then gathers the ships or captains open to the
 * player, moves counts away from qualities with nothing to give, and deals each count over
 * different entries. That order matters, because dealing needs a count and a list that are both
 * above zero. The random numbers come from the caller's generator, so the order of the draws is
 * part of the result.
 */
#include "server/lobby/requests/ChestDraw.h"

#include "engine/core/maths/Math.h"
#include "rules/Chests.h"
#include "server/lobby/Progress.h"

#include <algorithm>
#include <array>

namespace Server {
namespace {

// Chests of this type give ship parts; all others give captain parts.
constexpr int PartsChest = 1;
// Qualities run from 1 to 4 and index the arrays directly, so these have five slots and slot 0
// stays empty.
constexpr int Qualities = 4;
constexpr std::array Modules = {Msg::MT_Armor, Msg::MT_Cannon, Msg::MT_Torpedo, Msg::MT_Horns};

// Returns a copy, and a zero value for an empty list, so a row may leave a list out.
template <class List>
auto AtArena(const List& list, int arena) -> std::remove_cvref_t<decltype(list.Get(0))> {
    if (list.empty()) {
        return {};
    }
    return list.Get(Rules::ChestArenaEntry(arena, list.size()));
}

/// What may drop: one entry for each module of a ship, or for each captain, by quality from 1.
using Pool = std::array<std::vector<Msg::Pice>, Qualities + 1>;

Pool PoolOf(const Tables& tables, bool isPartsChest, int bestArena) {
    Pool pool;
    if (isPartsChest) {
        for (const auto& ship : tables.Get<Config::ships>()->records()) {
            // A quality outside 1 to 4 is skipped, since it has no slot to be drawn from.
            if (ship.unlock_arena() > bestArena || ship.quality() < 1 || ship.quality() > Qualities) {
                continue;
            }
            for (const Msg::ModuleType module : Modules) {
                Msg::Pice& entry = pool.at(ship.quality()).emplace_back();
                entry.set_shipcfgid(ship.id());
                entry.set_picetype(module);
            }
        }
    } else {
        for (const auto& captain : tables.Get<Config::captains>()->records()) {
            if (captain.unlock_arena() <= bestArena && captain.quality() >= 1 && captain.quality() <= Qualities) {
                pool.at(captain.quality()).emplace_back().set_capcfgid(captain.id());
            }
        }
    }
    return pool;
}

/// The whole part of a share is certain, its fraction a chance.
int CountOf(RandomGenerator& random, double share) {
    // A share of 2.3 gives 2, and a third in about 30 of 100 draws.
    const int whole = FloorToInt(share);
    return whole + (random.Value() < share - whole ? 1 : 0);
}

/// Each quality's count moves down to the nearest quality that has something to give, or else up.
std::array<int, Qualities + 1> Settle(std::array<int, Qualities + 1> counts, const Pool& pool) {
    // With counts of 10, 3, 1 and 0 and nothing of quality 3, its 1 moves down and quality 2 gets
    // 4. The total is kept unless the whole pool is empty, in which case all counts end at 0.
    for (int quality = Qualities; quality >= 1; --quality) {
        if (counts.at(quality) == 0 || !pool.at(quality).empty()) {
            continue;
        }
        int other = quality - 1;
        while (other >= 1 && pool.at(other).empty()) {
            --other;
        }
        if (other < 1) {
            other = quality + 1;
            while (other <= Qualities && pool.at(other).empty()) {
                ++other;
            }
        }
        if (other <= Qualities) {
            counts.at(other) += counts.at(quality);
        }
        counts.at(quality) = 0;
    }
    return counts;
}

/// Splits a count over that many different entries, each getting at least one.
void Deal(RandomGenerator& random, std::vector<Msg::Pice> entries, int count, int kinds, ChestContent& content) {
    // The wish may be zero or negative, which becomes 1. The count and the entries must not be
    // empty, or the upper bound would fall below the lower one.
    kinds = std::clamp(kinds, 1, std::min<int>(count, std::ssize(entries)));
    for (int i = 0; i < kinds; ++i) {
        // Swaps a random remaining entry into place, so no entry is picked twice. The list is a
        // copy, and the pool keeps its order.
        std::swap(entries.at(i), entries.at(random.Range(i, std::ssize(entries))));
    }
    std::vector<int> shares(kinds, 1);
    // A count of 10 over 3 kinds starts as 1, 1, 1 and hands out the other 7 one at a time.
    for (int left = count - kinds; left > 0; --left) {
        ++shares.at(random.Range(0, kinds));
    }
    for (int i = 0; i < kinds; ++i) {
        Msg::Pice& pieces = content.Pieces.emplace_back(entries.at(i));
        pieces.set_picecnt(shares.at(i));
    }
}

} // namespace

ChestContent DrawChest(const Tables& tables, RandomGenerator& random, const Config::chest::Record& chest, int arena,
                       int bestArena, bool doubled) {
    const int times = doubled ? 2 : 1;
    ChestContent content;
    content.Gold = static_cast<std::int64_t>(AtArena(chest.gold(), arena)) * times;

    // A chest without gold has at least one part.
    const int total = std::max(AtArena(chest.pices_count(), arena) * times, content.Gold > 0 ? 0 : 1);
    std::array<int, Qualities + 1> counts{};
    // Doubling comes before the rounding: a share of 0.6 becomes 1.2, one certain part and a 20
    // percent chance of another.
    counts.at(2) = CountOf(random, AtArena(chest.rare_pices(), arena) * times);
    counts.at(3) = CountOf(random, AtArena(chest.epic_pices(), arena) * times);
    counts.at(4) = CountOf(random, AtArena(chest.legend_pices(), arena) * times);
    // Ordinary parts fill what is left: 20 in all with 4, 1 and 0 better ones leaves 15. If the
    // better ones exceed the total, they all stay.
    counts.at(1) = std::max(total - counts.at(2) - counts.at(3) - counts.at(4), 0);

    const Pool pool = PoolOf(tables, chest.type() == PartsChest, bestArena);
    counts = Settle(counts, pool);
    const int betterKinds =
        static_cast<int>(std::ranges::count_if(counts.begin() + 2, counts.end(), [](int count) { return count > 0; }));
    // Each better quality is dealt as one kind, so with a minimum of 4 and two better qualities
    // present, 2 ordinary kinds are asked for.
    const int ordinaryKinds = AtArena(chest.min_kind(), arena) - betterKinds;
    for (int quality = 1; quality <= Qualities; ++quality) {
        if (counts.at(quality) > 0) {
            Deal(random, pool.at(quality), counts.at(quality), quality == 1 ? ordinaryKinds : 1, content);
        }
    }
    // Reached when nothing in the pool is open to the player and the row has no gold.
    if (content.Gold <= 0 && content.Pieces.empty()) {
        content.Gold = 1;
    }
    return content;
}

void GrantChest(Account& account, const ChestContent& content) {
    Msg::Player& player = *account.mutable_player();
    player.set_gold(player.gold() + content.Gold);
    for (const Msg::Pice& pieces : content.Pieces) {
        Msg::SignItem item;
        *item.mutable_pices() = pieces;
        Grant(account, item);
    }
}

} // namespace Server
