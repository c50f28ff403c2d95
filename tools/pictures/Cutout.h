#pragma once

#include "engine/os/Bitmap.h"

#include <glm/vec2.hpp>

/// Turns a large drawing on a clear ground into an icon: trimmed, centred, shrunk, and given a dark outline.
Bitmap MakeCutout(const Bitmap& drawing, glm::ivec2 size, float outlineWidth);
