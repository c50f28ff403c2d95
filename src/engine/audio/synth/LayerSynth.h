#pragma once

#include "engine/audio/synth/Recipe.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// The letters that a layer's `vowels` may hold.
constexpr std::string_view VowelLetters = "aeiour";

/// Synthesises one playing of a patch, from the stroke's own start. Its level and pan are left to the caller.
std::vector<float> RenderStroke(const SoundStroke& stroke, uint32_t seed);
