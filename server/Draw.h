#pragma once

#include "engine/core/maths/Random.h"

#include <numeric>

namespace Server {

/// The index of an entry, each as likely as its weight says; 0 if all weigh nothing.
template <class Weights>
int DrawByWeight(RandomGenerator& random, const Weights& weights) {
    double left = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0);
    int index = 0;
    for (const auto weight : weights) {
        left -= weight;
        if (left < 0) {
            return index;
        }
        ++index;
    }
    return 0;
}

} // namespace Server
