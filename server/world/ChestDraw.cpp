#include "server/world/ChestDraw.h"

#include "rules/ChestContents.h"
#include "rules/Fleet.h"

#include <cmath>

namespace Server::ChestDraw {
namespace {

constexpr int ShipPartsChest = 1;
constexpr int CaptainsChest = 2;
constexpr int Ordinary = 1;
/// The model that a chest without a row of its own shows when it holds captains.
constexpr int CaptainChestModel = 1;

struct Candidate {
    int Id = 0;
    int Quality = 0;
};

/// A chest without a row of its own is drawn as the first row of its kind, of parts or of captains, whose look at that
/// arena comes nearest to its quality: no chest of captains looks as plain as the plainest of parts.
Row<Config::chest> RowOf(const Tables& tables, const Reward& chest, int arena) {
    if (chest.Id > 0) {
        return tables.Find<Config::chest>(chest.Id);
    }
    const int type = chest.Module == CaptainChestModel ? CaptainsChest : ShipPartsChest;
    int nearest = 0;
    int nearestGap = 0;
    for (const auto& row : tables.Get<Config::chest>()->records()) {
        if (row.type() != type || arena >= row.quality_size()) {
            continue;
        }
        const int gap = std::abs(row.quality(arena) - chest.Quality);
        if (nearest == 0 || gap < nearestGap) {
            nearest = row.id();
            nearestGap = gap;
        }
    }
    if (nearest == 0) {
        return {};
    }
    return tables.Find<Config::chest>(nearest);
}

/// The ships or captains that can drop: those that the player's best score has opened.
std::vector<Candidate> CandidatesOf(const Tables& tables, const Config::chest::Record& row, const Account& account) {
    const int opened = Rules::ArenaOfScore(tables, account.player().bestscore());
    std::vector<Candidate> candidates;
    if (row.type() == ShipPartsChest) {
        for (const auto& ship : tables.Get<Config::ships>()->records()) {
            if (ship.unlock_arena() <= opened) {
                candidates.push_back({ship.id(), ship.quality()});
            }
        }
    } else {
        for (const auto& captain : tables.Get<Config::captains>()->records()) {
            if (captain.unlock_arena() <= opened) {
                candidates.push_back({captain.id(), captain.quality()});
            }
        }
    }
    return candidates;
}

/// The whole part is sure, the fraction a chance of one more.
int Guaranteed(RandomGenerator& random, double amount) {
    const double whole = std::floor(amount);
    return static_cast<int>(whole) + (random.Value() < amount - whole ? 1 : 0);
}

/// The pieces of each quality, 1 to 4; those of a quality that cannot drop, or has nothing to drop, are ordinary.
std::array<int, QualityCount + 1> PiecesByQuality(RandomGenerator& random, const ChestContents& contents,
                                                  const std::vector<Candidate>& candidates) {
    std::array<int, QualityCount + 1> pieces{};
    int left = contents.PartCount;
    for (int quality = QualityCount; quality > Ordinary; --quality) {
        const ChestContents::Tier& tier = contents.Tiers.at(quality - 1);
        const bool drops = tier.CanDrop && std::ranges::any_of(candidates, [&](const Candidate& candidate) {
                               return candidate.Quality == quality;
                           });
        pieces[quality] = drops ? std::min(left, Guaranteed(random, tier.Parts)) : 0;
        left -= pieces[quality];
    }
    pieces[Ordinary] = left;
    return pieces;
}

Reward PieceOf(RandomGenerator& random, int type, int id, int count) {
    if (type == ShipPartsChest) {
        return {.Kind = RewardKind::ShipModulePart, .Id = id, .Count = count, .Module = random.Range(1, 5)};
    }
    return {.Kind = RewardKind::CaptainPart, .Id = id, .Count = count};
}

/// Splits the pieces of one quality over a few of its candidates, or over any when it has none.
void AddPieces(RandomGenerator& random, int type, const std::vector<Candidate>& candidates, int quality, int count,
               int kinds, std::vector<Reward>& contents) {
    std::vector<int> ids;
    for (const Candidate& candidate : candidates) {
        if (candidate.Quality == quality || quality == 0) {
            ids.push_back(candidate.Id);
        }
    }
    if (ids.empty()) {
        if (quality != 0) {
            AddPieces(random, type, candidates, 0, count, kinds, contents);
        }
        return;
    }
    random.Shuffle(ids);
    const int stacks = std::clamp(kinds, 1, std::min(count, static_cast<int>(ids.size())));
    for (int stack = 0; stack < stacks; ++stack) {
        const int share = count / stacks + (stack < count % stacks ? 1 : 0);
        contents.push_back(PieceOf(random, type, ids[stack], share));
    }
}

void DrawOne(const Tables& tables, RandomGenerator& random, const Account& account, const Config::chest::Record& row,
             int arena, std::int64_t parts, std::vector<Reward>& drawn) {
    ChestContents contents = ChestContents::Of(tables, row.id(), arena);
    if (parts > 0) {
        contents.PartCount = static_cast<int>(parts);
    }
    if (contents.Gold > 0) {
        drawn.push_back(Reward::Of(Currency::Gold, contents.Gold));
    }
    const std::vector<Candidate> candidates = CandidatesOf(tables, row, account);
    const auto pieces = PiecesByQuality(random, contents, candidates);
    const int kinds = row.min_kind().empty() ? 1 : row.min_kind(std::clamp(arena, 0, row.min_kind_size() - 1));
    for (int quality = QualityCount; quality >= Ordinary; --quality) {
        if (pieces[quality] > 0) {
            AddPieces(random, row.type(), candidates, quality, pieces[quality], quality == Ordinary ? kinds : 1, drawn);
        }
    }
}

} // namespace

std::vector<Reward> Draw(const Tables& tables, RandomGenerator& random, const Account& account, const Reward& chest,
                         int arena) {
    const Row<Config::chest> row = RowOf(tables, chest, arena);
    std::vector<Reward> contents;
    for (std::int64_t drawn = 0; row && drawn < chest.Count; ++drawn) {
        DrawOne(tables, random, account, *row, arena, chest.Parts, contents);
    }
    return contents;
}

} // namespace Server::ChestDraw
