#pragma once

#include "engine/core/tasks/Task.h"

#include <functional>

/// Runs `step` once a frame with the share of `seconds` gone, from 0 and ending at exactly 1.
Task<> LinearTween(float seconds, std::function<void(float)> step);
