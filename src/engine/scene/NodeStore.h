#pragma once

#include "engine/scene/Node.h"

/// Owns the nodes of the running scene, and carries out their destruction when a frame ends. Internal to the engine.
class NodeStore {
public:
    struct DeleteTemplate {
        void operator()(Node* root) const { root->DeleteTree(); }
    };
    using OwnedTemplate = std::unique_ptr<Node, DeleteTemplate>;

    static std::vector<Node*>& TopNodes();

    /// The root of a tree outside the scene, in which no hook ever runs.
    static OwnedTemplate CreateTemplate();

    /// Copies a template and makes its children top nodes, all of which exist before any is created.
    static void SpawnChildrenOf(const Node& original);

    static void DestroyLater(Node& node, float seconds);
    static void RemoveLater(Component& component);
    static void DestroyDue();
    static void DestroyScene(bool sparingKeptAlive);

private:
    static void DestroyNow(const std::vector<Ref<Node>>& nodes);
};
