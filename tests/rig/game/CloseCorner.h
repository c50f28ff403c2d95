#pragma once

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

/// Where a dialog's close button lies on its own frame, `Bg`. With a finger's margin round it, it lies on the frame's
/// own art only: the frame's background, and the rim and ornaments drawn as part of it. It lies on none of the panels,
/// cards, pictures, texts and buttons laid inside the frame, so that a tap that narrowly misses it meets nothing, and
/// nothing that a player reads hides under it.
namespace CloseCorner {

/// Around the close button, in the units of the canvas that the dialog is laid out on.
constexpr float NearMiss = 8;

/// The shown close button on that frame, by either of the names that dialogs give it; null where it shows none.
Ref<Node> CloseOf(const Ref<Node>& frame);

/// Whether the close button of that dialog, if it shows one, lies with its margin inside its frame, which is drawn,
/// and on nothing but the frame's own art.
testing::AssertionResult OnTheFramesArtOnly(const Ref<Node>& dialog);

} // namespace CloseCorner
