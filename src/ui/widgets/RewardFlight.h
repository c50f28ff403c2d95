#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

/// Flies a reward from where it was shown into the top bar, one icon for every five (at least one, at most
/// `MostIcons`), and the bar counts up. Only gold, gems and tokens have a place in the bar; other rewards fly to their
/// button on the main panel where it has one, or do nothing.
///
///     Rewards::Grant(reward);
///     RewardFlight::Fly(PrizeIcon->GetNode(), reward);
class RewardFlight {
public:
    static constexpr int PerIcon = 5;
    static constexpr int MostIcons = 20;

    static void Fly(const Ref<Node>& from, const Reward& reward);

    /// The icons that fly for that count.
    static int IconCount(std::int64_t count);

    /// Copies of an icon scatter from a place, one for every five of an amount (none below five), and fly one after
    /// another to the icon itself, calling back as each lands: a clan's fund or prestige filling up in its dialog.
    /// They live under `layer` and die with it.
    static void FlyInto(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& layer, std::int64_t amount,
                        Callback<> onArrival);
};
