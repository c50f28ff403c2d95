#pragma once

#include "engine/scene/Node.h"
#include "ui/menu/hooks/Hook.h"

class Guide4MainMgr;

/// What the main panel asks of the guides: the overlay of a menu guide, and the training chest.
struct GuideScreens {
    /// The manager of a guide overlay that has just been made.
    Hook<Ref<Guide4MainMgr>(const Ref<Node>& overlay)> MenuGuideOf{"MenuGuideOf"};
    /// Starts guide `type` on the overlay, about that ship and captain (0 for none). `target` is what its first
    /// action points at, or null.
    Hook<void(const Ref<Guide4MainMgr>& guide, int type, const Ref<Node>& target, int shipId, int captainId)>
        BeginMenuGuide{"BeginMenuGuide"};
    /// Opens the preview of the training chest, whose button fights the next training battle or opens the chest.
    Hook<void()> ShowTrainingBox{"ShowTrainingBox"};
};

namespace MenuHooks {
inline GuideScreens Guide;
} // namespace MenuHooks
