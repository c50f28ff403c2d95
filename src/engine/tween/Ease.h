#pragma once

#include "engine/core/strings/TextForm.h"

/// How a movement speeds up and slows down.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    /// Stays at the start, and jumps at the end.
    Step,
};

REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, OutElastic, OutBounce, Step);

/// The share of the way covered after the share t of the time. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);
