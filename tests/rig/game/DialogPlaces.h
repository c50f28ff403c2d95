#pragma once

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

/// Where the menu's dialogs and the platform's pages stand, measured on what is drawn. Each dialog stands in one place,
/// whatever stands behind it: the middle of the room below the top bar as drawn, or a fixed drop below the top of the
/// frame that stood drawn behind it when it opened, always inside the screen's edges.
namespace DialogPlaces {

/// Whether that dialog, a child of the menu's dialog layer or a page of the platform, stands where it belongs and
/// inside the screen's edges, once it has opened.
testing::AssertionResult StandsInItsPlace(const Ref<Node>& dialog);

/// Notes each dialog of the menu from the frame in which it appears, so that where it belongs is known once it has
/// opened, whatever closes or grows after that. The game rig calls it after each frame.
void Follow();

/// Adds a failure for each shown dialog of the menu, or page of the platform, that stands out of its place or whose
/// close button lies off its frame's own art. The game rig calls it before each picture.
void CheckEveryShown();

} // namespace DialogPlaces
