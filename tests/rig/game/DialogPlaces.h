#pragma once

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

/// Where the menu's dialogs stand, and where their close buttons lie, measured on what is drawn. Each dialog stands in
/// one place, whatever stands behind it: the middle of the room below the top bar as drawn, or a fixed drop below the
/// top of the frame that stood drawn behind it when it opened, always inside the screen's edges. Its close button lies
/// inside its own frame at the top right, so that a tap beside it lands on the frame, and on none of the dialog's own
/// buttons, texts or title.
namespace DialogPlaces {

/// Whether the close button of that dialog, if it shows one, lies with a finger's margin inside its frame, `Bg`, which
/// is drawn, and off everything of the dialog that a player reads or taps.
testing::AssertionResult CloseOnItsFrame(const Ref<Node>& dialog);

/// Whether that dialog, a child of the menu's dialog layer, stands where it belongs and inside the screen's edges, once
/// it has opened.
testing::AssertionResult StandsInItsPlace(const Ref<Node>& dialog);

/// Notes each dialog of the menu from the frame in which it appears, so that where it belongs is known once it has
/// opened, whatever closes or grows after that. The game rig calls it after each frame.
void Follow();

/// Adds a failure for each shown dialog of the menu that stands out of its place or whose close button lies off its
/// frame. The game rig calls it before each picture.
void CheckEveryShown();

} // namespace DialogPlaces
