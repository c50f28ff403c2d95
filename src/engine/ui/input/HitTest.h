#pragma once

#include "engine/scene/Node.h"

/// Finds what a touch lands on. It needs no graphics.
namespace HitTest {

/// The frontmost rectangle that catches a touch there, or else the nearest shape that a camera with ShapeTaps sees.
Ref<Node> At(Vec2 screenPoint);

/// The running components of that node that implement an interface of Pointer.h.
template <class Listener>
std::vector<Ref<Listener>> ListenersOn(const Node& node) {
    std::vector<Ref<Listener>> listeners;
    for (const auto& component : node.RawComponents()) {
        if (auto* listener = component->IsRunning() ? dynamic_cast<Listener*>(component.get()) : nullptr) {
            listeners.emplace_back(listener, *component);
        }
    }
    return listeners;
}

/// That node or its nearest ancestor with such a listener.
template <class Listener>
Ref<Node> Listening(Ref<Node> node) {
    while (node && ListenersOn<Listener>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

} // namespace HitTest
