#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TypeInfo.h"

/// Copies a tree of nodes through the reflection tables. Internal to the engine.
class Cloner {
public:
    /// The copy is outside the scene, and the caller must link or delete it.
    static Node* Clone(const Node& original);

private:
    void CopyStructure(const Node& original, Node& copy);
    void CopyFields() const;

    CloneMap copies;
    std::vector<std::pair<const Component*, Component*>> componentPairs;
};
