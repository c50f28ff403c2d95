#pragma once

#include "engine/core/Ref.h"

class Node;

/// Strips objects of what only serves the eye when the game runs without graphics, as the AI host.
/// With graphics it changes nothing.
class BatchModeHelper {
public:
    static bool IsBatchMode();

    /// Switches off everything in and below the node that draws, the interface included.
    static void HideSceneObject(const Ref<Node>& obj);

    /// Switches off only the renderers and the particles.
    static void HideRenderers(const Ref<Node>& obj);
};
