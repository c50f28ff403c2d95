#pragma once

#include "engine/core/maths/Math.h"

class ShipControl;

/// The distance between two points on the sea, heights left out.
float FlatDistance(Vec3 a, Vec3 b);

/// The nearest ship of another team that is afloat and can be seen, a chapter's enemies among them; or null.
const ShipControl* NearestFoe(const ShipControl& own);
