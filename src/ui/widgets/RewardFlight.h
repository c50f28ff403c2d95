#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

/// Rewards that fly to where they are counted. Two kinds:
///
/// - `Fly`: the icons of gold, gems and bought tokens fly into the top bar, which counts up to the balance (the
///   answer has already set it). Other rewards have no place in the bar and fly nowhere.
/// - `FlyAmount`: copies of an icon fly from one node to another, one for every five units (none below five), each
///   first scattered by up to half a unit in 0.2 s after a stagger of 0.1 s per icon, then home in 0.5 s; each
///   arrival runs `onArrive`, so that the target's text climbs five at a time. For scores, funds and prestige.
///
///     Rewards::Grant(reward);
///     RewardFlight::Fly(PrizeIcon->GetNode(), reward);
///     RewardFlight::FlyAmount(ScoreIcon->GetNode(), Row->GetNode(), ScoreIcon->GetNode(), score,
///                             {this, [this] { Bar->Climb(RewardFlight::PerIcon); }});
class RewardFlight {
public:
    static constexpr int PerIcon = 5;
    static constexpr float StaggerSeconds = 0.1F;
    static constexpr float ScatterSeconds = 0.2F;
    static constexpr float HomeSeconds = 0.5F;
    static constexpr float ScatterReach = 0.5F;

    static void Fly(const Ref<Node>& from, const Reward& reward);

    /// `icon` is copied under `layer`, by default beside the menu's main panel (else beside `icon` itself); the
    /// copies fly to where `to` stands when they turn home, and die on arrival. Returns how many fly.
    static int FlyAmount(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& to, std::int64_t amount,
                         Callback<> onArrive, const Ref<Node>& layer = nullptr);

    /// The icons that fly for that amount.
    static int IconCount(std::int64_t amount);
};

/// `FlyAmount` home to the icon itself, under `layer`.
void FlyRewardIcons(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& layer, std::int64_t amount,
                    Callback<> onArrival);
