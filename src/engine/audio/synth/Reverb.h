#pragma once

#include <cstddef>
#include <vector>

/// Adds the echoes of a wide, open place to one channel. Channels with another `channel` number get other echoes,
/// which is what makes them sound wide.
void AddReverb(std::vector<float>& samples, float amount, size_t channel);
