#pragma once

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
};
