#pragma once

#include "engine/audio/synth/Recipe.h"

#include <cstdint>
#include <vector>

/// Synthesises a whole sound at `SoundRate`, with its channels interleaved and its peak at the recipe's volume.
/// It touches nothing shared, so it runs on any thread.
std::vector<int16_t> Synthesise(const SoundRecipe& recipe);
