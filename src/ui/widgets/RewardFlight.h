#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

/// Copies of an icon scatter from a place, one for every 5 of an amount (none below 5), and fly one after another to
/// the icon itself, each calling back as it lands. They live under `layer` and die with it.
void FlyRewardIcons(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& layer, std::int64_t amount,
                    Callback<> onArrival);
