#pragma once

#include <cstdint>

/// What a balance is kept in. The numbers are the price tag's icons and never go to a peer.
enum class Currency {
    None = 0,
    Gold,
    Gems,
    RmbToken,
    CrewToken,
    SkinToken,
    ClanToken,
    SeasonToken,
    ShipPartsToken,
    CaptainPartsToken,
};

/// What one reward gives. Each table and message numbers its kinds its own way; `RewardNumberings.h` turns every one
/// of those numberings into this, so that screens show and grant one value.
enum class RewardKind {
    None = 0,       ///< a kind that the numbering does not have: shows nothing and grants nothing
    Currency,       ///< `currency` holds which one
    ShipExpPackage, ///< `id` is the package kind, 1-based
    ShipSkin,       ///< `id` is a `ship_skin` row
    ShipParts,      ///< parts of all four modules of ship `id`
    ShipModulePart, ///< parts of module `module` (1 armour, 2 cannon, 3 torpedo, 4 ram) of ship `id`
    CaptainPart,    ///< pieces of captain `id`
    Crew,           ///< crew members of `sailor` row `id`
    Chest,          ///< a chest; `id` is its `chest` row, or 0 when the server draws it by `quality`
    AvatarBorder,   ///< `id` is the border
    PassVip,        ///< the battle pass's VIP
};

/// One reward: a kind, what it is of, and how many. A plain value that client and server build alike.
struct Reward {
    RewardKind Kind = RewardKind::None;
    ::Currency Currency = ::Currency::None;
    int Id = 0;
    std::int64_t Count = 0;
    /// The module of a ship part; the chest model's kind of a chest.
    int Module = 0;
    /// The quality of a chest that has no row of its own.
    int Quality = 0;
    /// The pieces that such a chest holds, where the row that gives it names them; 0 leaves them to the chest.
    std::int64_t Parts = 0;

    bool IsNone() const { return Kind == RewardKind::None; }
    friend bool operator==(const Reward&, const Reward&) = default;

    static Reward Of(::Currency currency, std::int64_t count) {
        return {.Kind = RewardKind::Currency, .Currency = currency, .Count = count};
    }
};
