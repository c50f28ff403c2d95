#pragma once

#include "data/records/MyCard.h"
#include "protocol/msg.pb.h"
#include "rules/Reward.h"

#include <cstdint>
#include <vector>

/// Adds what the server has granted to the player's data, for the answers that carry a reward instead of the new
/// balances. A reward for a ship, captain, skin or package that the client does not hold changes nothing.
class Rewards {
public:
    using Pices = google::protobuf::RepeatedPtrField<Msg::Pice>;

    /// What the next opening of a chest shows, in order. Requests only append; the screen empties it beforehand.
    static std::vector<MyCard> Cards;

    static void AddPice(const Msg::Pice& pice);
    static void AddShipPices(int shipId, int module, int count);
    static void AddCaptainPices(int captainId, int count);

    /// Adds the parts, and lays out cards for the gems, the gold and each part. The balances are the caller's matter.
    static void AddPicesWithCards(const Pices& pices, int64_t goldCard = 0, int64_t gemCard = 0);

    /// Adds the parts, with the cards for them and for the gold only if they come in a chest.
    static void AddPices(const Pices& pices, bool isChest = false, int64_t goldCard = 0);

    /// As AddPicesWithCards, and adds the gold and the gems to the balances too.
    static void AddChestContent(const Pices& pices, int64_t gold, int gems);

    /// Adds one decoded reward (see rules/RewardNumberings.h) to the player's data. Only for the answers that carry
    /// no balances: one that does has already set them. A chest and the pass's VIP add nothing here; the answer
    /// brings what they hold.
    static void Grant(const Reward& reward);

    /// Sets a balance to the value that an answer repeats. A currency that the player holds no balance of changes
    /// nothing.
    static void SetBalance(Currency currency, std::int64_t value);

    /// Adds an amount earned to a balance, wrapping round as `Increase` does.
    static void AddToBalance(Currency currency, std::int64_t amount);

    /// A crew member of that level gained, as far as the current adventure quest counts it.
    static void CountCrewForAdventure(int sailorLevel);

    static void AddMailReward(const Msg::MailReward& reward);
    static void AddSignItem(const Msg::SignItem& item);
};
