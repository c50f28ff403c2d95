#pragma once

#include "engine/scene/Component.h"

/// Keeps the lists of running components, and calls their repeating hooks in the order in which they began to run.
class Hooks {
public:
    static void Enter(Component& component);
    static void Leave(Component& component);

    /// Calls OnStart of those that are running for the first time.
    static void StartPending();
    static void Run(RepeatingHook hook);

private:
    static void List(Component& component);
    static void CloseGaps(std::size_t hook);
};
