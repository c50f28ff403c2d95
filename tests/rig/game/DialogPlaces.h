#pragma once

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

/// Where the menu's dialogs stand, and where their close buttons lie. Each dialog stands in one place, whatever stands
/// behind it: the middle of the room below the top bar, or a fixed drop below the top of the dialog that it was opened
/// over, always inside the screen's edges. Its close button lies inside its own frame at the top right, so that a tap
/// beside it lands on the frame, and on none of the dialog's own buttons, texts or title.
namespace DialogPlaces {

/// Whether that dialog, a child of the menu's dialog layer, stands where it belongs and inside the screen's edges.
testing::AssertionResult StandsInItsPlace(const Ref<Node>& dialog);

/// Adds a failure for each shown dialog of the menu that stands out of its place or whose close button lies off its
/// frame. The game rig calls it before each picture.
void CheckEveryShown();

} // namespace DialogPlaces
